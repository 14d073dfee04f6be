/*
 * Shows a speaker that moves with the output level and a microphone that can be dragged across it.
 * Control runs in a circle: the mouse only writes the two parameters, tick reads them back into
 * micPlace, and paint draws from that copy. Changes from a host or preset therefore take the same
 * path as a drag, and nothing moves on screen until the next tick.
 */
#include "plugins/amp/ui/SpeakerView.h"

#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace amp
{
namespace
{
// Share of the remaining way covered per tick: from 0 towards 1 the level goes 0.4, 0.64, 0.784.
constexpr float levelEasing = 0.4f;
constexpr float visibleLevelStep = 0.002f;
constexpr float coneExcursion = 0.018f; // How much the cone grows at full level.
constexpr float dimmedStrength = 0.35f;
} // namespace

SpeakerView::SpeakerView (KyrrelAudioProcessor& p)
    : processor (p),
      micParam (*p.apvts.getParameter (id::mic)),
      distanceParam (*p.apvts.getParameter (id::distance))
{
    setTooltip ("Drag the mic: centre is brighter, edge is darker, lower is further away. "
                "Drop an IR file here to load it");
}

void SpeakerView::tick()
{
    const auto step = levelEasing * (juce::jlimit (0.0f, 1.0f, processor.outputLevel.load()) - level);
    level += step;

    const auto place =
        hasMicrophone() ? std::optional (juce::Point (micParam.getValue(), distanceParam.getValue())) : std::nullopt;

    // The exchange stands first so that it runs on every tick; behind the || it could be skipped
    // and leave micPlace stale. Level steps of up to 0.002 are kept but cause no repaint.
    if (std::exchange (micPlace, place) != place || std::abs (step) > visibleLevelStep)
        repaint();
}

void SpeakerView::mouseDown (const juce::MouseEvent& e)
{
    if (hasMicrophone())
    {
        // Opens one gesture for both parameters, then treats the press as a first drag, so the
        // microphone jumps to the pointer at once.
        drag.begin ({ &micParam, &distanceParam });
        mouseDrag (e);
    }
}

void SpeakerView::mouseDrag (const juce::MouseEvent& e)
{
    // A press without a microphone opens no gesture, and its drag must not change the parameters.
    if (! drag.isOpen())
        return;

    // The speaker's centre is the origin and micTravel is 1. At a height of 224 the radius is 100
    // and the travel 82, so a pointer 41 to the right and 82 below gives 0.5 and 1. Left of or
    // above the centre is held at 0.
    const auto place = (e.position - centre()) / micTravel();
    micParam.setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, place.x));
    distanceParam.setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, place.y));
}

void SpeakerView::mouseDoubleClick (const juce::MouseEvent&)
{
    if (hasMicrophone())
    {
        tsq::resetAsGesture (micParam);
        tsq::resetAsGesture (distanceParam);
    }
}

void SpeakerView::paint (juce::Graphics& g)
{
    // Painted from back to front: the microphone has to cover the cone, and the drop highlight has
    // to cover everything.
    tsq::paintScreen (g, *this);
    paintGrille (g);
    paintSpeaker (g, micPlace ? 1.0f : dimmedStrength);

    if (micPlace)
        paintMicrophone (g, *micPlace);

    paintDropHighlight (g);
}

void SpeakerView::paintGrille (juce::Graphics& g) const
{
    constexpr float pitch = 6.0f;

    const auto bounds = getLocalBounds().toFloat();
    const auto height = bounds.getHeight();

    // Restores the clip region afterwards, so that it applies to the grille alone.
    const juce::Graphics::ScopedSaveState saved (g);
    tsq::clipToScreen (g, *this);
    g.setColour (tsq::themeOf (*this).trace.withAlpha (0.035f));

    // Each diagonal runs as far sideways as the view is high, so the first must start that far to
    // the left to fill the left edge.
    for (auto x = -height; x < bounds.getWidth(); x += pitch)
    {
        g.drawLine (x, 0.0f, x + height, height);
        g.drawLine (x + height, 0.0f, x, height);
    }
}

void SpeakerView::paintSpeaker (juce::Graphics& g, float strength) const
{
    const auto middle = centre();
    const auto size = radius();
    // At full level a cone of radius 86 grows to about 87.5, still inside the gasket at 93.
    const auto swell = 1.0f + coneExcursion * level;

    // These colours are given without alpha and would be invisible if withAlpha did not supply it.
    const auto shade = [strength] (juce::uint32 rgb) { return juce::Colour (rgb).withAlpha (strength); };
    const auto at = [&] (float x, float y) { return middle + juce::Point (x, y) * size; };
    const auto circle = [&] (float share) { return tsq::circleAround (middle, share * size); };

    g.setColour (shade (0x3a443d)); // Surround
    g.fillEllipse (circle (1.0f));
    // Opaque even when the speaker is dimmed, which keeps the grille from showing through the
    // cone.
    g.setColour (juce::Colour (0xff0a0e0c)); // Gasket
    g.fillEllipse (circle (0.93f));

    g.setGradientFill ({ shade (0x2b2f2a), middle, shade (0x151a17), at (0.0f, 0.86f), true }); // Cone
    g.fillEllipse (circle (0.86f * swell));
    g.setColour (juce::Colours::white.withAlpha (0.05f * strength));

    for (const auto ridge : { 0.78f, 0.69f, 0.60f, 0.51f, 0.42f })
        g.drawEllipse (circle (ridge * swell), 1.0f);

    g.setGradientFill ({ shade (0x4a5048), at (-0.1f, -0.12f), shade (0x1b201c), at (0.1f, 0.3f), true }); // Dust cap
    g.fillEllipse (circle (0.3f * swell));

    constexpr int numScrews = 8;
    g.setColour (juce::Colour (0xff9aa093).withAlpha (0.7f * strength));

    for (int screw = 0; screw < numScrews; ++screw)
    {
        // The half step puts the first of the screws 22.5 degrees from the top, with 45 degrees
        // between neighbours.
        const auto angle = juce::MathConstants<float>::twoPi * (static_cast<float> (screw) + 0.5f) / numScrews;
        g.fillEllipse (tsq::circleAround (middle.getPointOnCircumference (0.965f * size, angle), 2.0f));
    }
}

void SpeakerView::paintMicrophone (juce::Graphics& g, juce::Point<float> place) const
{
    const auto distance = place.y;
    const auto head = centre() + place * micTravel();
    // Further away means smaller, from 25 down to 18, with a fainter shadow that shifts from (3,
    // 4) to (10, 13).
    const auto size = 25.0f - 7.0f * distance;

    g.setColour (juce::Colours::black.withAlpha (0.45f - 0.2f * distance));
    g.fillEllipse (tsq::circleAround (head.translated (3.0f + 7.0f * distance, 4.0f + 9.0f * distance), 0.5f * size));

    g.setColour (juce::Colour (0xffc9ccc0));
    g.fillEllipse (tsq::circleAround (head, 0.5f * size));

    const auto mesh = tsq::circleAround (head, 0.36f * size);
    g.setColour (juce::Colour (0xff4b524b));

    // The outer wires end about 0.47 of the size from the centre, so their tips stay within the
    // head's radius of 0.5.
    for (const auto wire : { -0.3f, -0.1f, 0.1f, 0.3f })
    {
        const auto crossing = head.translated (wire * size, wire * size);
        g.drawLine (mesh.getX(), crossing.y, mesh.getRight(), crossing.y);
        g.drawLine (crossing.x, mesh.getY(), crossing.x, mesh.getBottom());
    }

    g.setColour (tsq::themeOf (*this).accent);
    g.drawEllipse (tsq::circleAround (head, 0.5f * (size + 5.0f)), 2.0f);
}
} // namespace amp
