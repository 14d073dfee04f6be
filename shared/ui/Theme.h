#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tsq
{
/** The colours that a plug-in chooses for the suite's look. */
struct Theme
{
    juce::Colour bgTop, bgBottom; // The background's gradient.
    juce::Colour panel;           // Sections; translucent as a rule.
    juce::Colour outline;         // Knob tracks, and the ground of buttons and meters.
    juce::Colour text, textDim;
    juce::Colour accent;        // Value arcs, selections, whatever is lit.
    juce::Colour screen, trace; // The ground and the lines of displays.
    juce::Colour knobBody, knobPointer;
};

/** A theme from eleven ARGB values, in the order of its fields. */
Theme makeTheme (const std::array<juce::uint32, 11>& argb);

/** The accent, darkened or lightened where it would not stand out against the screen colour. */
juce::Colour readableAccent (const Theme& theme);
} // namespace tsq
