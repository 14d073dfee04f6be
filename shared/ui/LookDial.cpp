/*
 * Draws rotary sliders in layers, from the back to the front: tick marks on large dials, the
 * track, the value arc, a shadow, the body and the pointer. drawRotarySlider turns the slider's
 * position into angles and picks the colours, while DialPainter holds the geometry, so that all
 * layers share one centre and scale with one radius. The order of the calls is the stacking order.
 */
#include "shared/ui/Look.h"

namespace tsq
{
namespace
{
/** Paints the layers of one knob. Angles run clockwise from twelve o'clock. */
class DialPainter
{
public:
    // The radius stays one pixel inside the area. The lower limit of zero keeps the body from
    // getting a negative radius in a very small area.
    DialPainter (juce::Graphics& graphics, juce::Rectangle<float> area, bool isEnabled)
        : g (graphics),
          centre (area.getCentre()),
          radius (std::min (area.getWidth(), area.getHeight()) / 2.0f - 1.0f),
          bodyRadius (std::max (0.0f, radius * (isLarge() ? 0.74f : 0.72f))),
          opacity (isEnabled ? 1.0f : 0.35f)
    {
    }

    // True once the shorter side of the area exceeds 122 pixels.
    bool isLarge() const { return radius > 60.0f; }

    void scale (float startAngle, float endAngle, juce::Colour colour) const
    {
        // Gives 21 marks, both ends included; those at 0, 5, 10, 15 and 20 are the major ones.
        constexpr int numSteps = 20;

        for (int i = 0; i <= numSteps; ++i)
        {
            const auto isMajor = i % 5 == 0;
            const auto angle = juce::jmap (static_cast<float> (i) / numSteps, startAngle, endAngle);

            g.setColour (colour.withMultipliedAlpha (isMajor ? 0.9f : 0.5f));
            g.drawLine ({ centre.getPointOnCircumference (radius * (isMajor ? 0.97f : 0.99f), angle),
                          centre.getPointOnCircumference (radius, angle) },
                        isMajor ? 1.6f : 1.0f);
        }
    }

    void arc (float from, float to, juce::Colour colour) const
    {
        const auto arcRadius = radius * (isLarge() ? 0.87f : 0.91f);

        juce::Path path;
        // Sorted because the value can lie on either side of the origin, as with a negative value
        // on a range around zero.
        path.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, std::min (from, to), std::max (from, to),
                            true);

        g.setColour (colour.withMultipliedAlpha (opacity));
        // The line thickens with the dial within limits: 3.4 at a radius of 40, 2.4 below about 28
        // and 6 above about 70.
        g.strokePath (path, roundStroke (juce::jlimit (2.4f, 6.0f, 0.085f * radius)));
    }

    void shadow() const
    {
        // A radial gradient that reaches full transparency 1.35 body radii below the centre. The
        // ellipse ends at 1.33, so its lower edge does not show.
        g.setGradientFill ({ juce::Colours::black.withAlpha (0.38f * opacity), below (0.2f),
                             juce::Colours::transparentBlack, below (1.35f), true });
        g.fillEllipse (circleAround (below (0.13f), 1.2f * bodyRadius));
    }

    void body (juce::Colour colour) const
    {
        const auto base = colour.withMultipliedAlpha (opacity);
        const auto rim = std::max (0.07f * bodyRadius, 1.2f);

        // The smaller disc covers all but a rim of the larger one, whose stronger contrast then
        // reads as a bevel.
        disc (bodyRadius, base.brighter (0.45f), base.darker (0.65f));
        disc (std::max (0.0f, bodyRadius - rim), base.brighter (0.14f), base.darker (0.22f));
    }

    void pointer (float angle, juce::Colour colour) const
    {
        const auto width = std::max (0.095f * bodyRadius, 2.0f);

        juce::Path path;
        // Built upright around the origin, from 0.40 to 0.86 body radii above it, then turned and
        // only afterwards moved to the centre.
        path.addRoundedRectangle (-width / 2.0f, -0.86f * bodyRadius, width, 0.46f * bodyRadius, width / 2.0f);

        g.setColour (colour.withMultipliedAlpha (opacity));
        g.fillPath (path, juce::AffineTransform::rotation (angle).translated (centre));
    }

private:
    juce::Point<float> below (float bodyRadii) const { return centre.translated (0.0f, bodyRadii * bodyRadius); }

    void disc (float discRadius, juce::Colour top, juce::Colour bottom) const
    {
        g.setGradientFill ({ top, below (-1.0f), bottom, below (1.0f), false });
        g.fillEllipse (circleAround (centre, discRadius));
    }

    juce::Graphics& g;
    const juce::Point<float> centre;
    // The order matters: bodyRadius is initialised through isLarge(), which reads radius.
    const float radius, bodyRadius, opacity;
};

/** Where on the travel the value arc starts: at zero if the range spans it, else at one end. */
float arcOrigin (juce::Slider& slider)
{
    // A linear range from -12 to 36 starts its arc at 0.25. A range that merely touches zero does
    // not count as spanning it.
    if (slider.getMinimum() < 0.0 && slider.getMaximum() > 0.0)
        return juce::jlimit (0.0f, 1.0f, static_cast<float> (slider.valueToProportionOfLength (0.0)));

    return slider.getProperties().contains (style::fromEnd) ? 1.0f : 0.0f;
}
} // namespace

void Look::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position, float startAngle,
                             float endAngle, juce::Slider& slider)
{
    const DialPainter dial (g, juce::Rectangle (x, y, width, height).toFloat(), slider.isEnabled());
    const auto angle = juce::jmap (position, startAngle, endAngle);
    const auto originAngle = juce::jmap (arcOrigin (slider), startAngle, endAngle);
    const auto isHovered = slider.isEnabled() && slider.isMouseOverOrDragging();

    if (dial.isLarge())
        dial.scale (startAngle, endAngle, theme.textDim);

    dial.arc (startAngle, endAngle, theme.outline);

    // With its round ends, an arc of almost no length would still show as a dot at the origin.
    if (std::abs (angle - originAngle) > 0.01f)
        dial.arc (originAngle, angle, slider.findColour (juce::Slider::rotarySliderFillColourId));

    // Drawn after the arcs, on which its edge falls, and before the body, which it would otherwise
    // darken.
    dial.shadow();
    dial.body (isHovered ? theme.knobBody.brighter (0.1f) : theme.knobBody);
    dial.pointer (angle, theme.knobPointer);
}
} // namespace tsq
