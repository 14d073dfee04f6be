#pragma once

#include <juce_core/juce_core.h>

namespace tsq
{
juce::String textHz (float hz);
juce::String textMs (float ms);
juce::String textDb (float db);
juce::String textPct (float percent);
juce::String textRatio (float ratio);

/** Typed text as a value in hertz, milliseconds and so on: "1,5 kHz" is 1500, "1.2 s" is 1200, nonsense is 0. */
float parseValue (const juce::String& text);
} // namespace tsq
