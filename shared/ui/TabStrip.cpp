/*
 * Draws a row of equal tabs and finds the one under the mouse, repainting only when the selected
 * or hovered index changes. A click goes to the subclass alone; the selection moves when select is
 * called.
 */
#include "shared/ui/TabStrip.h"

#include "shared/ui/Look.h"

namespace tsq
{
void TabStrip::select (int index)
{
    if (std::exchange (selected, index) != index)
        repaint();
}

void TabStrip::setHover (int index)
{
    if (std::exchange (hover, index) != index)
        repaint();
}

int TabStrip::indexAt (int x) const
{
    // With 4 tabs over 400 pixels, x = 399 gives 3, and x = 400 gives 4, which is held to 3. No
    // tabs give 0.
    return juce::jlimit (0, std::max (numTabs(), 1) - 1, numTabs() * x / std::max (getWidth(), 1));
}

void TabStrip::paint (juce::Graphics& g)
{
    const auto& theme = themeOf (*this);
    auto remaining = getLocalBounds().toFloat();
    const auto tabWidth = remaining.getWidth() / static_cast<float> (std::max (numTabs(), 1));

    g.setColour (theme.panel);
    g.fillRoundedRectangle (remaining.reduced (0.75f), 7.0f);

    for (int i = 0; i < numTabs(); ++i)
    {
        const auto cell = remaining.removeFromLeft (tabWidth).reduced (3.0f);

        // The selected tab keeps the accent even under the mouse.
        if (i == selected || i == hover)
        {
            g.setColour (i == selected ? theme.accent : theme.outline);
            g.fillRoundedRectangle (cell, 5.0f);
        }

        paintTexts (g, i, cell, i == selected ? theme.accent.contrasting (0.95f) : theme.text);
    }
}
} // namespace tsq
