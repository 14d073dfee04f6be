/*
 * Paints what displays share: a rounded ground with its frame, a column of text at the left and a
 * labelled frequency grid. Colours come from the theme of the given component at each call, and
 * nothing is kept between calls. clipToScreen narrows the clip of the Graphics itself, so it holds
 * until the caller restores that state.
 */
#include "shared/ui/Screen.h"

#include "shared/ui/Look.h"

namespace tsq
{
void paintScreen (juce::Graphics& g, const juce::Component& screen)
{
    const auto& theme = themeOf (screen);
    const auto bounds = screen.getLocalBounds().toFloat();

    g.setColour (theme.screen);
    g.fillRoundedRectangle (bounds, screenCorner);
    g.setColour (theme.outline);
    // The stroke is centred on its path: half a pixel in, its whole width stays within the
    // component.
    g.drawRoundedRectangle (bounds.reduced (0.5f), screenCorner, 1.0f);
}

void clipToScreen (juce::Graphics& g, const juce::Component& screen)
{
    juce::Path inside;
    // Follows the frame's inner edge: one pixel in, with a corner of 7 - 0.5 = 6.5.
    inside.addRoundedRectangle (screen.getLocalBounds().toFloat().reduced (1.0f), screenCorner - 0.5f);
    g.reduceClipRegion (inside);
}

void paintReadout (juce::Graphics& g, const juce::Component& screen, const juce::String& heading,
                   const juce::String& value, const juce::String& caption)
{
    constexpr juce::uint8 smallTypeAlpha = 0xA6;
    const auto& theme = themeOf (screen);
    auto area = screen.getLocalBounds().toFloat().removeFromLeft (readoutWidth).reduced (20.0f, 16.0f);

    const auto drawLine = [&] (const juce::String& text, float height, juce::Colour colour, const juce::Font& font)
    {
        g.setColour (colour);
        g.setFont (font);
        // Each line takes its height off the top of what is left, so the order of the calls is the
        // layout: from y = 16, the lines start at 16, 34 and 92.
        g.drawText (text, area.removeFromTop (height), juce::Justification::centredLeft);
    };

    drawLine (heading, 18.0f, theme.trace.withAlpha (smallTypeAlpha), mediumFont (screen, 15.0f));
    drawLine (value, 58.0f, readableAccent (theme), semiBoldFont (screen, 54.0f));
    drawLine (caption, 20.0f, theme.trace.withAlpha (smallTypeAlpha), mediumFont (screen, 17.0f));
}

juce::String frequencyGridLabel (int hz)
{
    // 2000 gives "2.0", then "2k"; 2200 keeps its decimal as "2.2k".
    return hz < 1000 ? juce::String (hz) : juce::String (hz / 1000.0, 1).replace (".0", "") + "k";
}

void paintFrequencyGrid (juce::Graphics& g, const juce::Component& screen, const FrequencyAxis& axis, float top,
                         float bottom, std::span<const int> linesHz)
{
    const auto trace = themeOf (screen).trace;

    for (const auto hz : linesHz)
    {
        const auto x = axis.xFor (static_cast<float> (hz));

        g.setColour (trace.withAlpha (gridLineAlpha));
        g.fillRect (x, top, 1.0f, bottom - top);
        g.setColour (trace.withAlpha (gridLabelAlpha));
        g.drawText (frequencyGridLabel (hz), juce::Rectangle (x - 20.0f, bottom + 3.0f, 40.0f, 14.0f),
                    juce::Justification::centred, false);
    }
}
} // namespace tsq
