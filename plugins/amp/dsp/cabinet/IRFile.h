#pragma once

#include "plugins/amp/dsp/cabinet/UserIR.h"

namespace amp
{
inline constexpr auto irFileExtensions = "wav;aif;aiff;flac";

/** Reads an audio file's first channel from its onset, shortened, faded out and scaled to a peak of 1.
    A failure carries a message for the user and leaves the result alone. */
juce::Result readIRFile (const juce::File& file, UserIR& result);
} // namespace amp
