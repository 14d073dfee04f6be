#pragma once

#include "shared/ui/FrequencyAxis.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <span>

/** What the suite's displays have in common. */
namespace tsq
{
inline constexpr float screenCorner = 7.0f;

/** The rounded ground and its frame, over the whole component. */
void paintScreen (juce::Graphics& g, const juce::Component& screen);

/** Keeps whatever is drawn next inside that frame. */
void clipToScreen (juce::Graphics& g, const juce::Component& screen);

inline constexpr float readoutWidth = 190.0f;

/** A value in large type between two lines of small, in a column of that width at the screen's left. */
void paintReadout (juce::Graphics& g, const juce::Component& screen, const juce::String& heading,
                   const juce::String& value, const juce::String& caption);

inline constexpr juce::uint8 gridLineAlpha = 0x12, gridLabelAlpha = 0x80; // Of the trace colour.
inline constexpr std::array frequencyGridHz { 50, 100, 200, 500, 1000, 2000, 5000, 10000 };

/** "500", "2k", "2.2k" */
juce::String frequencyGridLabel (int hz);

/** A line from top to bottom at each frequency, and below it a label in the present font. */
void paintFrequencyGrid (juce::Graphics& g, const juce::Component& screen, const FrequencyAxis& axis, float top,
                         float bottom, std::span<const int> linesHz = frequencyGridHz);
} // namespace tsq
