/*
 * Gives the strip plugin its light theme and three module colours, of which the equaliser screen
 * takes cyan for cuts and pink for boosts.
 */
#pragma once

#include "shared/ui/Theme.h"

namespace strip
{
// Alpha comes first in each value, so panel and outline are one navy at 12/255 and 36/255 that
// tints what lies beneath.
inline const tsq::Theme themeZelm {
    .bgTop = juce::Colour (0xfffbfcff),
    .bgBottom = juce::Colour (0xffe6eaf3),
    .panel = juce::Colour (0x0c10204a),
    .outline = juce::Colour (0x2410204a),
    .text = juce::Colour (0xff171b2b),
    .textDim = juce::Colour (0xff5d6580),
    .accent = juce::Colour (0xff5a678c),
    .screen = juce::Colour (0xff10131f),
    .trace = juce::Colour (0xffcdd6f2),
    .knobBody = juce::Colour (0xff2a3048),
    .knobPointer = juce::Colour (0xffffffff),
};

inline const juce::Colour cyan (0xff00b4d8); // Purify
inline const juce::Colour pink (0xfff0247f); // Highlighter
inline const juce::Colour red (0xffe5383b);  // The limiter
} // namespace strip
