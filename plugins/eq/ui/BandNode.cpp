/*
 * Draws a band's point on the graph and the label with its values. The point is built from back to
 * front: halo, solo ring, a gap in the screen colour, body, selection ring and number. Nothing is
 * kept between calls: the caller fills in the node, and the graph component supplies the theme,
 * the fonts and the bounds.
 */
#include "plugins/eq/ui/BandNode.h"

#include "shared/ui/Look.h"

namespace eq
{
namespace
{
struct NodeSize
{
    float radius, fontHeight;
};

constexpr NodeSize emphasisedSize { 11.0f, 15.0f }, onSize { 9.0f, 13.0f }, bypassedSize { 7.0f, 11.0f };
constexpr float haloFromDb = 0.1f, haloFullDb = 12.0f; // In between, it grows by a pixel for each decibel.
constexpr juce::uint32 soloRingColour = 0xffffe04a;

// A type without gain shows its frequency and Q alone.
juce::String readoutText (const BandSettings& settings)
{
    constexpr auto gap = "   ";
    const auto gain = hasGain (settings.type) ? tsq::textDb (settings.gainDb) + gap : juce::String();
    return tsq::textHz (settings.freqHz) + gap + gain + "Q " + textQ (settings.q);
}
} // namespace

void BandNode::paint (juce::Graphics& g, const juce::Component& graph) const
{
    const auto screen = tsq::themeOf (graph).screen;
    const auto isOn = band.settings.on;
    // Emphasis outranks the on state, so a bypassed band under the mouse grows to full size.
    const auto size = isEmphasised ? emphasisedSize : isOn ? onSize : bypassedSize;
    const auto body = tsq::circleAround (centre, size.radius);

    // A reduction of 5 dB reaches 9 pixels beyond the body, and 12 dB or more reaches 16.
    if (band.reductionDb > haloFromDb)
    {
        g.setColour (colour.withAlpha (0.25f));
        g.fillEllipse (body.expanded (std::min (band.reductionDb, haloFullDb) + 4.0f));
    }

    if (band.settings.solo)
    {
        g.setColour (juce::Colour (soloRingColour));
        g.drawEllipse (body.expanded (4.5f), 2.0f);
    }

    g.setColour (screen); // Parts the point from the curves beneath it.
    g.fillEllipse (body.expanded (1.5f));

    if (isOn)
    {
        g.setColour (colour);
        g.fillEllipse (body);
    }
    else
    {
        g.setColour (colour.withAlpha (isEmphasised ? 0.9f : 0.5f));
        g.drawEllipse (body.reduced (0.8f), 1.5f);
    }

    if (isSelected)
    {
        g.setColour (juce::Colours::white);
        g.drawEllipse (body.expanded (0.5f), 1.8f);
    }

    g.setColour (isOn ? screen : colour.withAlpha (isEmphasised ? 1.0f : 0.65f));
    g.setFont (tsq::semiBoldFont (graph, size.fontHeight));
    // The wider box gives the two digits of band 10 more room than the body has.
    g.drawText (juce::String (number), body.expanded (3.0f), juce::Justification::centred, false);
}

void BandNode::paintReadout (juce::Graphics& g, const juce::Component& graph) const
{
    const auto text = readoutText (band.settings);
    const auto font = tsq::semiBoldFont (graph, 15.0f);
    const auto width = tsq::textWidth (font, text) + 18.0f;

    // The label ends 17 pixels above the centre, unless the graph's edges push it back inside.
    auto box = juce::Rectangle (centre.x - width / 2.0f, centre.y - 39.0f, width, 22.0f)
                   .constrainedWithin (graph.getLocalBounds().toFloat().reduced (4.0f));

    // With the centre at y = 20, the box is held at 4 to 26 and its margin reaches 32, so it moves
    // below the point, to 37 to 59. With the centre at 35 it stays above.
    if (box.expanded (6.0f).contains (centre)) // The top edge has pushed it onto the point.
        box.setY (centre.y + 17.0f);

    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (box, 4.0f);
    g.setColour (tsq::themeOf (graph).text);
    g.setFont (font);
    g.drawText (text, box, juce::Justification::centred, false);
}
} // namespace eq
