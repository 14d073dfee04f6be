/*
 * Paints the equaliser screen from back to front: the grid, the curves, then the points, with a
 * label on those hovered or dragged. It reads the stored snapshot and not the parameters, so
 * curves, points and labels agree within a frame.
 */
#include "plugins/strip/ui/Colours.h"
#include "plugins/strip/ui/EqScreen.h"
#include "shared/processor/ValueText.h"
#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace
{
// Out of 255: the areas, at 71, cover about 28 %, so the grid shows through and overlapping areas
// mix.
constexpr juce::uint8 gridAlpha = 0x12, zeroLineAlpha = 0x47, scaleAlpha = 0x73, areaAlpha = 0x47;
constexpr float bypassedAlpha = 0.35f;
constexpr float idleWithinDb = 0.05f; // Reads as 0.0 dB.
} // namespace

void EqScreen::paint (juce::Graphics& g)
{
    tsq::paintScreen (g, *this);

    // Must come before the clipping, so that the state it restores on leaving is the unclipped
    // one.
    const juce::Graphics::ScopedSaveState unclipped (g);
    tsq::clipToScreen (g, *this);

    const strip::EqAxes axes (*this);
    paintGrid (g, axes);
    paintCurves (g, axes);

    for (int i = 0; i < std::ssize (shown.bands); ++i)
    {
        const auto& band = shown.bands[i];
        const auto isHighlighted = i == hover || i == drag;
        paintPoint (g, band, band.positionOn (axes), isHighlighted);

        if (isHighlighted)
            paintLabel (g, band, band.positionOn (axes));
    }
}

void EqScreen::paintGrid (juce::Graphics& g, const strip::EqAxes& axes) const
{
    const auto trace = tsq::themeOf (*this).trace;
    const auto paintScale = [&] (const juce::String& text, juce::Rectangle<float> area)
    {
        // Set for each text, because the grid line drawn just before it left its own fainter
        // colour behind.
        g.setColour (trace.withAlpha (scaleAlpha));
        g.drawText (text, area, juce::Justification::centredLeft, false);
    };

    g.setFont (tsq::mediumFont (*this, 13.5f));

    for (const auto hz : tsq::frequencyGridHz)
    {
        const auto x = axes.frequency.xFor (static_cast<float> (hz));
        g.setColour (trace.withAlpha (gridAlpha));
        g.fillRect (x, 0.0f, 1.0f, axes.height);
        paintScale (tsq::frequencyGridLabel (hz), { x + 4.0f, axes.height - 17.0f, 30.0f, 13.0f });
    }

    for (const auto db : { -12, -6, 0, 6, 12 })
    {
        const auto y = axes.yFor (static_cast<float> (db));
        g.setColour (trace.withAlpha (db == 0 ? zeroLineAlpha : gridAlpha));
        g.fillRect (0.0f, y, axes.frequency.width, 1.0f);

        // A negative number brings its own sign, so just the plus is added. The 0 dB line is
        // marked by its stronger alpha instead.
        if (db != 0)
            paintScale ((db > 0 ? "+" : "") + juce::String (db), { 6.0f, y - 7.0f, 24.0f, 14.0f });
    }
}

void EqScreen::paintCurves (juce::Graphics& g, const strip::EqAxes& axes) const
{
    // Built anew for each paint, filter designs included. This is why tick repaints only on a
    // change.
    const strip::EqCurves curves (shown, axes);

    g.setColour (strip::cyan.withAlpha (areaAlpha));
    g.fillPath (curves.purify);
    g.setColour (strip::pink.withAlpha (areaAlpha));
    g.fillPath (curves.highlighter);
    g.setColour (juce::Colours::white);
    g.strokePath (curves.sum, { 2.2f, juce::PathStrokeType::curved, juce::PathStrokeType::butt });
}

void EqScreen::paintPoint (juce::Graphics& g, const strip::EqPicture::Band& band, juce::Point<float> centre,
                           bool isHighlighted) const
{
    const auto disc = tsq::circleAround (centre, isHighlighted ? 7.0f : 5.0f);

    g.setColour (tsq::themeOf (*this).screen); // A rim that sets the point off from the curves.
    g.fillEllipse (disc.expanded (2.0f));

    const auto colour = band.cut ? strip::cyan : strip::pink;
    // A bypassed point fades but does not vanish, since it can still be dragged.
    g.setColour (colour.withMultipliedAlpha (band.isActive ? 1.0f : bypassedAlpha).brighter (0.25f));

    // A ring marks a band whose gain is practically zero. Half of its 1.8 px stroke falls outside
    // the ellipse, so the inset of 1 px keeps the ring within the disc's size.
    if (isHighlighted || std::abs (band.gainDb) > idleWithinDb)
        g.fillEllipse (disc);
    else
        g.drawEllipse (disc.reduced (1.0f), 1.8f);
}

void EqScreen::paintLabel (juce::Graphics& g, const strip::EqPicture::Band& band, juce::Point<float> centre) const
{
    const juce::String gap ("   ");
    const auto text = band.info->name + gap + tsq::textHz (band.freqHz) + gap + tsq::textDb (band.gainDb);
    const auto font = tsq::semiBoldFont (*this, 15.0f);
    const auto width = tsq::textWidth (font, text) + 18.0f;

    // The box spans from 35 to 13 px above the point, unless that would bring it closer than 4 px
    // to an edge of the screen.
    auto box = juce::Rectangle (centre.x - width / 2.0f, centre.y - 35.0f, width, 22.0f)
                   .constrainedWithin (getLocalBounds().toFloat().reduced (4.0f));

    // For a point at y = 20 the box is pushed down to 4..26, and with the margin to 30 it covers
    // the point. It then moves to 33, as far below the point as it otherwise lies above.
    if (box.expanded (4.0f).contains (centre)) // The top edge has pushed it onto its point.
        box.setY (centre.y + 13.0f);

    g.setColour (juce::Colours::white);
    g.fillRoundedRectangle (box, 4.0f);
    g.setColour (tsq::themeOf (*this).text);
    g.setFont (font);
    g.drawText (text, box, juce::Justification::centred, false);
}
