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
    g.drawRoundedRectangle (bounds.reduced (0.5f), screenCorner, 1.0f);
}

void clipToScreen (juce::Graphics& g, const juce::Component& screen)
{
    juce::Path inside;
    inside.addRoundedRectangle (screen.getLocalBounds().toFloat().reduced (1.0f), screenCorner - 0.5f);
    g.reduceClipRegion (inside);
}

juce::String frequencyGridLabel (int hz)
{
    return hz < 1000 ? juce::String (hz) : juce::String (hz / 1000.0, 1).replace (".0", "") + "k";
}
} // namespace tsq
