#pragma once

#include <juce_core/juce_core.h>

namespace tsq
{
/** The typed name without the characters that file names may not hold, trimmed, and cut between two characters to
    what the folder's file system holds with the ending, and with no more bytes than most file systems hold, so that
    the file can be copied elsewhere. A mark is never cut from the character that it belongs to. */
juce::String legalFileName (const juce::File& folder, const juce::String& typedName, const juce::String& ending);

/** The longest start of the name that takes no more bytes of UTF-8 than given and ends before a character of its own,
    not before a mark of the last one. */
juce::String cutToBytes (const juce::String& name, int maxBytes);
} // namespace tsq
