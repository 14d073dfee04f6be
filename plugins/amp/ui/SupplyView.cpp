/*
 * Draws a pair of tubes and a supply bar from values that tick eases towards the processor's
 * output level and supply. tick repaints only when the model's kind changes or a value has visibly
 * moved, so an idle view costs no drawing. For a solid state model the tubes stay dark and the bar
 * is full and grey, whatever the supply does.
 */
#include "plugins/amp/ui/SupplyView.h"

#include "plugins/amp/dsp/engine/Voicing.h"
#include "shared/dsp/Numeric.h"
#include "shared/ui/Look.h"

namespace amp
{
namespace
{
// The glow is already full at an output level of about 0.83.
constexpr float glowPerLevel = 1.2f;
constexpr float supplyEasing = 0.5f, levelEasing = 0.25f;
constexpr float visibleSupplyStep = 0.002f, visibleLevelStep = 0.004f;
} // namespace

void SupplyView::tick()
{
    const auto solid = voicingOf (processor.params.getModel()).isSolidState;

    if (std::exchange (isSolidState, solid) != solid)
        repaint();

    const auto supplyWay = processor.supply - supplyShown;
    const auto levelWay = juce::jlimit (0.0f, 1.0f, glowPerLevel * processor.outputLevel) - levelShown;

    // Either value may start the step, and then both move. Differences below the thresholds are
    // left standing, which is what lets the repaints end.
    if (std::abs (supplyWay) > visibleSupplyStep || std::abs (levelWay) > visibleLevelStep)
    {
        // A supply that is NaN fails the comparison above, but a moving level still leads here.
        // Once NaN, supplyShown would stay so, because each later step is computed from it.
        supplyShown += supplyEasing * tsq::finiteOrZero (supplyWay);
        levelShown += levelEasing * levelWay;
        repaint();
    }
}

void SupplyView::paint (juce::Graphics& g)
{
    for (const auto offset : { -34.0f, 34.0f })
        paintTube (g, 0.5f * static_cast<float> (getWidth()) + offset);

    paintSupply (g);
}

void SupplyView::paintTube (juce::Graphics& g, float centreX) const
{
    // Centres a part on the tube's axis, so the shapes below need only top, width and height.
    const auto part = [centreX] (float top, float width, float height)
    { return juce::Rectangle (centreX - 0.5f * width, top, width, height); };

    if (! isSolidState)
    {
        // The glow never goes out entirely: its alpha runs from about 0.14 in silence to 0.55 at
        // full level.
        const auto glow = juce::Colour (0xffff8a2a).withAlpha (0.55f * juce::jmap (levelShown, 0.25f, 1.0f));
        g.setGradientFill ({ glow, centreX, 76.0f, juce::Colour (0x00ff7a18), centreX + 62.0f, 76.0f, true });
        g.fillEllipse (part (4.0f, 118.0f, 120.0f));
    }

    const auto bulb = part (18.0f, 46.0f, 78.0f);
    juce::Path glass;
    // Only the top corners are rounded; the bottom is straight where the base joins it.
    glass.addRoundedRectangle (bulb.getX(), bulb.getY(), bulb.getWidth(), bulb.getHeight(), 20.0f, 20.0f, true, true,
                               false, false);

    g.setColour (juce::Colour (0x22ffffff));
    g.fillPath (glass);
    g.setColour (juce::Colour (0x55ffffff));
    g.strokePath (glass, juce::PathStrokeType (1.2f));

    g.setColour (juce::Colour (0xff39403a)); // Plate
    g.fillRoundedRectangle (part (37.0f, 22.0f, 50.0f), 3.0f);

    // Barely visible in a solid state model, otherwise from 0.35 in silence up to 1.
    g.setColour (juce::Colour (0xffffa64a).withAlpha (isSolidState ? 0.08f : juce::jmap (levelShown, 0.35f, 1.0f)));

    for (const auto filament : { -5.0f, 5.0f })
        g.fillRoundedRectangle (part (42.0f, 3.0f, 40.0f).translated (filament, 0.0f), 1.5f);

    g.setColour (juce::Colour (0xff1f2521)); // Base
    g.fillRoundedRectangle (part (bulb.getBottom(), bulb.getWidth(), 14.0f), 3.0f);
}

void SupplyView::paintSupply (juce::Graphics& g) const
{
    constexpr float barHeight = 7.0f;
    constexpr float shortestBar = 0.05f;

    const auto& theme = tsq::themeOf (*this);
    // Takes the lowest 46 units and uses the top 18 for the label. The bar follows 3 below and
    // ends 18 above the view's bottom edge.
    const auto label = getLocalBounds().toFloat().reduced (14.0f, 0.0f).removeFromBottom (46.0f).withHeight (18.0f);
    const auto bar = label.withY (label.getBottom() + 3.0f).withHeight (barHeight);

    g.setColour (theme.trace.withAlpha (0.8f));
    g.setFont (tsq::mediumFont (*this, 14.5f));
    g.drawText (isSolidState ? "Solid state power" : "Power supply", label, juce::Justification::centredLeft, false);

    if (! isSolidState)
        g.drawText (tsq::textPct (100.0f * supplyShown), label, juce::Justification::centredRight, false);

    // Only the bar is limited, the percentage is not. In a view 190 wide the bar has 162, so the
    // least filling is about 8 wide and keeps its round ends at a height of 7.
    const auto filled = isSolidState ? 1.0f : juce::jlimit (shortestBar, 1.0f, supplyShown);

    g.setColour (theme.outline);
    g.fillRoundedRectangle (bar, 0.5f * barHeight);
    g.setColour (isSolidState ? theme.textDim.withAlpha (0.4f) : theme.accent);
    g.fillRoundedRectangle (bar.withWidth (filled * bar.getWidth()), 0.5f * barHeight);
}
} // namespace amp
