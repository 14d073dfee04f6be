#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace tsq
{
juce::String textHz (float hz);
juce::String textMs (float ms);
juce::String textDb (float db);
juce::String textPct (float percent);
juce::String textRatio (float ratio);

/** The number that a text from outside begins with: a state, a preset, a file or what the user typed. Space may come
    first, then a sign, digits with or without a point, and an exponent; text that begins with no number reads as 0.
    A number that is not finite, or lies beyond the range of a double, gives nothing: it is damage. Unlike JUCE's own
    reading, no exponent, however long, overflows it, so every number of the suite from outside comes through here. */
std::optional<double> readNumber (const juce::String& text);

/** Typed text as a value in hertz, milliseconds and so on: "1,5 kHz" is 1500, "1.2 s" is 1200, nonsense is 0. */
float parseValue (const juce::String& text);
} // namespace tsq
