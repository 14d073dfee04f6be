#include "shared/ui/Screen.h"

#include "shared/ui/Look.h"

namespace tsq
{
namespace
{
constexpr float cornerRadius = 7.0f;
} // namespace

void paintScreen (juce::Graphics& g, const juce::Component& screen)
{
    const auto& theme = themeOf (screen);
    const auto bounds = screen.getLocalBounds().toFloat();

    g.setColour (theme.screen);
    g.fillRoundedRectangle (bounds, cornerRadius);
    g.setColour (theme.outline);
    g.drawRoundedRectangle (bounds.reduced (0.5f), cornerRadius, 1.0f);
}

void clipToScreen (juce::Graphics& g, const juce::Component& screen)
{
    juce::Path inside;
    inside.addRoundedRectangle (screen.getLocalBounds().toFloat().reduced (1.0f), cornerRadius - 0.5f);
    g.reduceClipRegion (inside);
}

juce::String frequencyGridLabel (int hz) { return hz < 1000 ? juce::String (hz) : juce::String (hz / 1000) + "k"; }
} // namespace tsq
