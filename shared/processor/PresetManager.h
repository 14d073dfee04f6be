#pragma once

#include "shared/processor/FileStamp.h"
#include "shared/processor/UndoHistory.h"

/** A plug-in's factory presets, "Init" first, and its folder of user presets. For the message thread, except for the
    current name, which a host may save and restore on any. */
class PresetManager
{
public:
    /** Parameter ID to value in real units. */
    using Values = std::map<juce::String, float>;

    struct FactoryPreset
    {
        juce::String name;
        Values values; // Only what differs from the defaults.
    };

    PresetManager (juce::AudioProcessorValueTreeState& state, tsq::UndoHistory& undoHistory,
                   const juce::CriticalSection& stateLock, std::vector<FactoryPreset> presets,
                   juce::StringArray idsToLeaveAlone, juce::File folder);

    /** Factory presets in their order, then the user's by name. Reads the folder afresh; with a filter, parses only
        the files that are new or changed since the last listing. */
    juce::StringArray getVisiblePresets (int* numFactoryListed = nullptr) const;
    bool isFactoryPreset (const juce::String& name) const { return findFactoryPreset (name) != nullptr; }

    /** One undo step, in which the preset becomes current with its values. An unknown name or an unreadable file
        changes nothing, and gives false. */
    bool loadPreset (const juce::String& name);

    /** Loads the nearest visible preset after (+1) or before (-1) the current one that loads, wrapping at both ends.
        Where none does, nothing changes. */
    void step (int delta);

    /** One undo step. Parameters that are not named go to their defaults. */
    void apply (const Values& values);

    /** Saves the present state under a legal form of the name, cut to what the file system holds, which becomes
        current if that worked, all within one hold of the state lock. A failure changes nothing, and its message says
        why in sentences for the user. A name with nothing but white space left once made legal is such a failure. */
    juce::Result saveUserPreset (const juce::String& typedName);

    /** Moves the file to the trash. If it was current and is gone, no preset is current. A failure changes nothing,
        and its message says why in sentences for the user. */
    juce::Result deleteUserPreset (const juce::String& name);

    juce::String getCurrentName() const;
    void setCurrentName (const juce::String& name);

    static Values valuesFrom (const juce::XmlElement& root);

    /** Called with a user preset's root after its name and values were set: within the same undo step, under the state
        lock. */
    std::function<void (const juce::XmlElement&)> onUserPresetLoaded;

    /** Which presets are listed, from the values of a few parameters. "Init" always is. */
    struct Filter
    {
        juce::StringArray ids;                     // What it reads: a listing keeps no other values of a preset.
        std::function<bool (const Values&)> lists; // Given a preset's values of those parameters alone.
    };

    Filter presetFilter;

    const std::vector<FactoryPreset> factoryPresets;
    const juce::File userFolder;

private:
    /** A user preset as the folder holds it: its name, and the file that the name means as it was when listed. */
    struct UserPreset
    {
        juce::String name;
        tsq::StampedFile file;
    };

    /** What the filter reads of a preset: for each of its IDs in turn, the preset's value, where it has one. */
    using FilteredValues = std::vector<std::optional<float>>;

    /** What each user file that the last listing saw gave the filter, by the file's stamp when listed: the file as it
        was then, under whichever name. */
    using ParsedFiles = std::unordered_map<tsq::FileStamp, FilteredValues, tsq::FileStamp::Hash>;

    const FactoryPreset* findFactoryPreset (const juce::String& name) const;
    std::vector<UserPreset> getUserPresets() const;
    juce::File fileFor (const juce::String& name) const;
    bool isListed (const FilteredValues& filtered) const;
    FilteredValues filtered (const Values& values) const;
    const FilteredValues& filteredValuesOf (const tsq::StampedFile& file, ParsedFiles& lastListed,
                                            ParsedFiles& stillListed) const;
    void applyAsOneStep (const Values& values, const juce::XmlElement* userPreset,
                         const std::optional<juce::String>& name);

    juce::AudioProcessorValueTreeState& apvts;
    tsq::UndoHistory& history;
    const juce::CriticalSection& lock;
    const juce::StringArray excludedIds;

    /** For the filter, which reads every user preset at each listing: for each folder, what its last listing saw.
        One for all instances of the plug-in in the process, so that a new one parses nothing that another has. */
    struct ParsedFolders
    {
        struct Folder
        {
            juce::StringArray ids; // Those of the filter that listed it, whose values its files gave.
            ParsedFiles files;
        };

        juce::CriticalSection lock;
        std::unordered_map<juce::String, Folder> byFolder;
    };

    juce::SharedResourcePointer<ParsedFolders> parsedFolders;

    // Its own lock, held only to copy, so that an editor's tick never waits while a host saves or restores.
    juce::CriticalSection nameLock;
    juce::String currentName;
};
