/*
 * Paints the rack's background and then, unit by unit, a plate with its rails and screws before
 * the name and subtitle that lie on it. All positions are fixed canvas units, so the page has to
 * cover the canvas.
 */
#include "plugins/amp/ui/RackFrame.h"

#include "shared/ui/Look.h"

namespace amp
{
namespace
{
void paintScrew (juce::Graphics& g, const tsq::Theme& theme, juce::Point<float> centre)
{
    const juce::Point halfSlot (3.4f, 2.0f);

    g.setColour (theme.knobBody.darker (0.5f));
    g.fillEllipse (tsq::circleAround (centre, 5.5f));
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawLine ({ centre - halfSlot, centre + halfSlot }, 1.6f);
}

void paintPlate (juce::Graphics& g, const tsq::Theme& theme, juce::Rectangle<float> plate)
{
    constexpr float corner = 5.0f;

    g.setGradientFill (juce::ColourGradient::vertical (theme.bgTop.brighter (0.1f), theme.bgTop.darker (0.12f), plate));
    g.fillRoundedRectangle (plate, corner);
    g.setColour (theme.outline);
    // Half a unit inwards, the one-unit stroke stays wholly inside the plate.
    g.drawRoundedRectangle (plate.reduced (0.5f), corner, 1.0f);

    // Still in the outline colour. On a plate from x = 20 to 1060 the rails stand at 44 and 1035.
    auto rails = plate.reduced (24.0f, 6.0f);
    g.fillRect (rails.removeFromLeft (1.0f));
    g.fillRect (rails.removeFromRight (1.0f));

    // The corners of this rectangle are the screws' centres: 12 from the side, which is midway
    // between the plate's edge and its rail.
    const auto screws = plate.reduced (12.0f, 16.0f);

    for (const auto centre :
         { screws.getTopLeft(), screws.getBottomLeft(), screws.getTopRight(), screws.getBottomRight() })
        paintScrew (g, theme, centre);
}
} // namespace

void paintRack (juce::Graphics& g, const juce::Component& page, std::initializer_list<RackUnit> units)
{
    const auto& theme = tsq::themeOf (page);

    g.setColour (theme.screen);
    g.fillRoundedRectangle (14.0f, 54.0f, 1052.0f, 638.0f, 9.0f);

    for (const auto& unit : units)
    {
        paintPlate (g, theme, juce::Rectangle (20, unit.y, 1040, unit.height).toFloat());

        g.setColour (theme.text);
        g.setFont (tsq::semiBoldFont (page, 21.0f));
        // Keeps the button's height, so the name is centred beside it, 10 to the right of its edge
        // at 86.
        g.drawText (unit.name, unit.powerButtonBounds().withX (96).withWidth (108), juce::Justification::centredLeft);

        g.setColour (theme.textDim);
        g.setFont (tsq::mediumFont (page, 15.0f));
        g.drawText (unit.subtitle, 52, unit.y + 58, 150, 20, juce::Justification::centredLeft);
    }
}
} // namespace amp
