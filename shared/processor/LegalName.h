#pragma once

#include <juce_core/juce_core.h>

namespace tsq
{
/** The characters that a legal name never holds: those that juce::File::createLegalFileName removes. */
inline constexpr const char* charactersRemovedFromNames = "\"#@,;:<>*^|?\\/";

/** The typed name without the characters that file names may not hold, trimmed, and cut between two characters to
    what the folder's file system holds with the ending, and with no more bytes than most file systems hold, so that
    the file can be copied elsewhere. */
juce::String legalFileName (const juce::File& folder, const juce::String& typedName, const juce::String& ending);

/** What the file system gives a file's name in the folder, in bytes of UTF-8, and no more than most file systems
    hold; asked of the nearest folder that exists, since a plug-in's presets folder is made with its first preset. */
int maxNameBytesIn (juce::File folder);

/** The longest start of the name that takes no more bytes of UTF-8 than given and ends between two characters as
    Unicode counts them (extended grapheme clusters): no mark is cut from its letter, nor a jamo from its syllable, and
    no flag or joined emoji is broken. */
juce::String cutToBytes (const juce::String& name, int maxBytes);
} // namespace tsq
