#pragma once

#include "tests/support/Signals.h"

/** Files for a plug-in to open. Names are relative to the temporary home folder, and may include folders. */
namespace test
{
juce::File writeFile (const juce::String& name, const juce::MemoryOutputStream& bytes);

/** Adds ".wav" to the name. Written by hand, so that the header can lie about the length. */
juce::File wavFile (const juce::String& name, const Audio& audio, int rate = 48000, int claimedBytes = 0);

/** The audio as the format's own writer lays it out, at 44.1 kHz, with the metadata that the format understands. */
juce::MemoryBlock encode (juce::AudioFormat& format, const Audio& audio, int bits,
                          const juce::StringPairArray& metadata);

/** Marks a file or a folder while it lives, where the file system and this process's rights allow: an immutable file
    cannot be changed, renamed over or removed, by root neither, and an append-only folder takes new files but lets
    none be renamed or removed there. */
class MarkedFile
{
public:
    enum class Mark
    {
        immutable,
        appendOnly
    };

    MarkedFile (juce::File file, Mark mark);
    ~MarkedFile();

    /** False if the file could not be marked. */
    bool holds() const { return flag != 0; }

private:
    const juce::File file;
    int flag = 0;

    JUCE_DECLARE_NON_COPYABLE (MarkedFile)
};

/** Keeps everyone, root too, from making or removing a file in the folder while it lives: the folder is marked
    immutable where the file system and this process's rights allow, or else loses the permission to be written, which
    stops all but root. */
class UnwritableFolder
{
public:
    explicit UnwritableFolder (juce::File folder);
    ~UnwritableFolder();

    /** False if neither way held. */
    bool holds() const;

private:
    const juce::File folder;
    bool isImmutable = false, isWithoutPermission = false;

    JUCE_DECLARE_NON_COPYABLE (UnwritableFolder)
};
} // namespace test
