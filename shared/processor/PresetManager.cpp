#include "shared/processor/PresetManager.h"

#include "shared/processor/LegalName.h"
#include "shared/processor/StateXml.h"
#include "shared/processor/UserFiles.h"

namespace
{
constexpr auto initName = "Init";

/** Every way of writing the ending of a user preset's file, since files come from systems that write "Tone.XML". Where
    one name has files with several, as a file system that tells case apart allows, the name means the first of them. */
constexpr const char* presetEndings[] { ".xml", ".XML", ".Xml", ".xML", ".xmL", ".XMl", ".XmL", ".xMl" };

struct PresetFileName
{
    juce::String name;
    int endingRank = 0; // Its place in presetEndings.
};

/** The name that a file in the user folder is listed and loaded under: all of it but the ending. None for a file that
    has no such ending, or nothing before it. */
std::optional<PresetFileName> presetFileName (const juce::String& fileName)
{
    const auto endingLength = static_cast<int> (std::strlen (presetEndings[0]));
    const auto ending = fileName.getLastCharacters (endingLength);
    const auto* const found = std::find_if (std::begin (presetEndings), std::end (presetEndings),
                                            [&] (const char* candidate) { return ending == candidate; });

    if (found == std::end (presetEndings) || fileName.length() == endingLength)
        return std::nullopt;

    return PresetFileName { fileName.dropLastCharacters (endingLength),
                            static_cast<int> (std::distance (std::begin (presetEndings), found)) };
}

/** Whether the name holds nothing but white space, in any script. What JUCE trims is white space only as the C
    library's locale has it, which may be ASCII's alone. */
bool isBlank (const juce::String& name)
{
    // Unicode's, all of it.
    constexpr std::pair<juce::juce_wchar, juce::juce_wchar> whiteSpace[] {
        { 0x0009, 0x000d }, { 0x0020, 0x0020 }, { 0x0085, 0x0085 }, { 0x00a0, 0x00a0 }, { 0x1680, 0x1680 },
        { 0x2000, 0x200a }, { 0x2028, 0x2029 }, { 0x202f, 0x202f }, { 0x205f, 0x205f }, { 0x3000, 0x3000 },
    };

    for (auto next = name.getCharPointer(); ! next.isEmpty();)
        if (const auto c = next.getAndAdvance();
            std::none_of (std::begin (whiteSpace), std::end (whiteSpace),
                          [c] (const auto& range) { return c >= range.first && c <= range.second; }))
            return false;

    return true;
}

/** Why a name with nothing left once made legal saves nothing, naming the signs that the rule removes. */
juce::String whyANameNeedsMore()
{
    std::string signs (tsq::charactersRemovedFromNames);
    std::sort (signs.begin(), signs.end());

    juce::StringArray removed;

    for (const auto sign : signs)
        removed.add (juce::String::charToString (sign));

    const auto last = removed.size() - 1;
    return "A preset's name needs a letter, a digit or a sign other than " + removed.joinIntoString (" ", 0, last)
           + " and " + removed[last] + ".";
}

std::vector<PresetManager::FactoryPreset> withInitFirst (std::vector<PresetManager::FactoryPreset> presets)
{
    presets.insert (presets.begin(), { initName, {} });
    return presets;
}
} // namespace

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& state, tsq::UndoHistory& undoHistory,
                              const juce::CriticalSection& stateLock, std::vector<FactoryPreset> presets,
                              juce::StringArray idsToLeaveAlone, juce::File folder)
    : factoryPresets (withInitFirst (std::move (presets))),
      userFolder (std::move (folder)),
      apvts (state),
      history (undoHistory),
      lock (stateLock),
      excludedIds (std::move (idsToLeaveAlone)),
      currentName (initName)
{
}

juce::StringArray PresetManager::getVisiblePresets (int* numFactoryListed) const
{
    juce::StringArray listed;

    for (const auto& preset : factoryPresets)
        if (listed.isEmpty() || presetFilter.lists == nullptr || isListed (filtered (preset.values)))
            listed.add (preset.name);

    if (numFactoryListed != nullptr)
        *numFactoryListed = listed.size();

    const juce::ScopedLock held (parsedFolders->lock);
    auto& folder = parsedFolders->byFolder[userFolder.getFullPathName()];

    // What a filter that reads other values has left, as another instance in a test may, means nothing to this one.
    if (presetFilter.lists != nullptr && folder.ids != presetFilter.ids)
        folder = { presetFilter.ids, {} };

    ParsedFiles stillListed;
    stillListed.reserve (folder.files.size());

    for (const auto& preset : getUserPresets())
        if (presetFilter.lists == nullptr || isListed (filteredValuesOf (preset.file, folder.files, stillListed)))
            listed.add (preset.name);

    if (presetFilter.lists != nullptr)
        folder.files = std::move (stillListed);

    return listed;
}

bool PresetManager::loadPreset (const juce::String& name)
{
    if (const auto* preset = findFactoryPreset (name))
        applyAsOneStep (preset->values, nullptr, name);
    else if (const auto root = tsq::stateXml::fromFile (fileFor (name)))
        applyAsOneStep (valuesFrom (*root), root.get(), name);
    else
        return false;

    return true;
}

void PresetManager::step (int delta)
{
    const auto list = getVisiblePresets();
    const auto current = list.indexOf (getCurrentName());
    const auto direction = delta > 0 ? 1 : -1;

    // The current preset itself is not tried again: loading it would only undo the user's changes.
    const auto first = current >= 0 ? current + delta : (delta > 0 ? 0 : list.size() - 1);
    const auto numCandidates = current >= 0 ? list.size() - 1 : list.size();

    for (int i = 0; i < numCandidates; ++i)
        if (loadPreset (list[juce::negativeAwareModulo (first + i * direction, list.size())]))
            return;
}

void PresetManager::apply (const Values& values) { applyAsOneStep (values, nullptr, std::nullopt); }

void PresetManager::applyAsOneStep (const Values& values, const juce::XmlElement* userPreset,
                                    const std::optional<juce::String>& name)
{
    // So that a host never saves half a preset, nor one preset's values under another's name, and a restore that comes
    // between never has its name replaced by the preset's.
    const juce::ScopedLock held (lock);
    history.beginStep();

    // First, so that whatever the values set off finds the preset current.
    if (name.has_value())
        setCurrentName (*name);

    for (auto* any : apvts.processor.getParameters())
    {
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (any);

        if (parameter == nullptr || excludedIds.contains (parameter->getParameterID()))
            continue;

        const auto stated = values.find (parameter->getParameterID());
        parameter->setValueNotifyingHost (stated != values.end() ? parameter->convertTo0to1 (stated->second)
                                                                 : parameter->getDefaultValue());
    }

    if (userPreset != nullptr && onUserPresetLoaded != nullptr)
        onUserPresetLoaded (*userPreset);

    history.endStep();
}

juce::Result PresetManager::saveUserPreset (const juce::String& typedName)
{
    // Only the preset's ending counts: the temporary file that the save writes first has a short name of its own.
    auto name = tsq::legalFileName (userFolder, typedName, presetEndings[0]);

    if (isBlank (name))
        return juce::Result::fail (whyANameNeedsMore());

    // A file named like a factory preset would never be listed; case aside, since file systems may ignore it.
    if (std::any_of (factoryPresets.begin(), factoryPresets.end(),
                     [&] (const auto& preset) { return preset.name.equalsIgnoreCase (name); }))
        name += " (user)";

    // Held until the name is set, so that a restore never comes between the state and the name that it is given.
    const juce::ScopedLock held (lock);
    const auto xml = tsq::stateXml::toXml (apvts.copyState());
    const auto written = xml != nullptr ? tsq::userFiles::replaceText (fileFor (name), xml->toString(),
                                                                       tsq::userFiles::Temporary::visible)
                                        : juce::Result::fail ("The settings could not be written as XML.");

    if (written.failed())
        return juce::Result::fail ("The preset could not be saved. " + written.getErrorMessage());

    setCurrentName (name);
    return juce::Result::ok();
}

juce::Result PresetManager::deleteUserPreset (const juce::String& name)
{
    if (name.isEmpty() || isFactoryPreset (name))
        return juce::Result::ok();

    if (const auto moved = tsq::userFiles::moveToTrash (fileFor (name)); moved.failed())
        return juce::Result::fail ("The preset could not be deleted. " + moved.getErrorMessage());

    const juce::ScopedLock held (nameLock);

    if (currentName == name)
        currentName.clear();

    return juce::Result::ok();
}

juce::String PresetManager::getCurrentName() const
{
    const juce::ScopedLock held (nameLock);
    return currentName;
}

void PresetManager::setCurrentName (const juce::String& name)
{
    const juce::ScopedLock held (nameLock);
    currentName = name;
}

PresetManager::Values PresetManager::valuesFrom (const juce::XmlElement& root)
{
    using namespace tsq::stateXml;
    Values values;

    for (const auto* entry : root.getChildWithTagNameIterator (parameterTag))
        values[entry->getStringAttribute (idAttribute)] = valueOf (*entry, 0.0f);

    return values;
}

const PresetManager::FactoryPreset* PresetManager::findFactoryPreset (const juce::String& name) const
{
    const auto found = std::find_if (factoryPresets.begin(), factoryPresets.end(),
                                     [&] (const auto& preset) { return preset.name == name; });
    return found != factoryPresets.end() ? &*found : nullptr;
}

std::vector<PresetManager::UserPreset> PresetManager::getUserPresets() const
{
    struct Candidate
    {
        UserPreset preset;
        int endingRank = 0;
    };

    std::vector<Candidate> candidates;

    for (auto& file : tsq::filesIn (userFolder))
        if (const auto found = presetFileName (file.name); found.has_value() && ! isFactoryPreset (found->name))
            candidates.push_back ({ { found->name, std::move (file) }, found->endingRank });

    // By name, and for each name the file with the first ending, which fileFor finds.
    std::sort (candidates.begin(), candidates.end(),
               [] (const auto& a, const auto& b)
               {
                   if (const auto order = a.preset.name.compareIgnoreCase (b.preset.name); order != 0)
                       return order < 0;

                   if (a.preset.name != b.preset.name)
                       return a.preset.name < b.preset.name;

                   return a.endingRank < b.endingRank;
               });

    std::vector<UserPreset> presets;

    for (auto& candidate : candidates)
        if (presets.empty() || presets.back().name != candidate.preset.name)
            presets.push_back (std::move (candidate.preset));

    return presets;
}

juce::File PresetManager::fileFor (const juce::String& name) const
{
    if (name.isEmpty())
        return {};

    for (const auto* ending : presetEndings)
        if (const auto file = tsq::userFiles::directlyIn (userFolder, name + ending); file.existsAsFile())
            return file;

    return tsq::userFiles::directlyIn (userFolder, name + presetEndings[0]); // Where a new one is saved.
}

bool PresetManager::isListed (const FilteredValues& filtered) const
{
    Values values;

    for (int i = 0; i < presetFilter.ids.size(); ++i)
        if (const auto& value = filtered[static_cast<size_t> (i)]; value.has_value())
            values.emplace (presetFilter.ids[i], *value);

    return presetFilter.lists (values);
}

PresetManager::FilteredValues PresetManager::filtered (const Values& values) const
{
    FilteredValues filtered;
    filtered.reserve (static_cast<size_t> (presetFilter.ids.size()));

    for (const auto& id : presetFilter.ids)
    {
        const auto found = values.find (id);
        filtered.push_back (found != values.end() ? std::optional (found->second) : std::nullopt);
    }

    return filtered;
}

const PresetManager::FilteredValues&
PresetManager::filteredValuesOf (const tsq::StampedFile& file, ParsedFiles& lastListed, ParsedFiles& stillListed) const
{
    if (const auto seen = stillListed.find (file.stamp); seen != stillListed.end()) // Another name for it, as a link.
        return seen->second;

    if (auto known = lastListed.extract (file.stamp); ! known.empty())
        return stillListed.insert (std::move (known)).position->second;

    // Stamped when listed, before it is read, so that a change while it is read shows at the next listing.
    const auto root = tsq::stateXml::fromFile (tsq::userFiles::directlyIn (userFolder, file.name));
    return stillListed.emplace (file.stamp, filtered (root != nullptr ? valuesFrom (*root) : Values())).first->second;
}
