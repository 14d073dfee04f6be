#pragma once

#include <juce_core/juce_core.h>

/** What the suite keeps on the user's disk. */
namespace tsq::userFiles
{
/** The folder of all seven plug-ins in the user's application data. */
juce::File suiteFolder();

/** The file of this name directly in the folder, or no file if the name would lead elsewhere. */
juce::File directlyIn (const juce::File& folder, const juce::String& fileName);

enum class Temporary
{
    visible,
    hidden
};

/** Writes through a temporary file, creating the folder if need be, and puts it in the file's place by renaming it
    alone: after a failure the old file is still whole and the temporary file is gone. A failure's message gives the
    reason in a sentence for the user. */
[[nodiscard]] juce::Result replaceText (const juce::File& file, const juce::String& text, Temporary temporary);

/** Writes the bytes into a file of that name that this call creates, with the permissions given, checking each write,
    the flush to the disk and the length, and removes what it made if any of them failed. Zero, or the system's error:
    EEXIST where the name is taken. */
[[nodiscard]] int writeNewFile (const juce::File& file, const void* data, size_t numBytes, int permissions);

/** Succeeds when the file is gone afterwards. A failure's message gives the reason in a sentence for the user. */
[[nodiscard]] juce::Result moveToTrash (const juce::File& file);
} // namespace tsq::userFiles
