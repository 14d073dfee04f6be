/*
 * Draws a scrolling graph from a ring of points. tick overwrites the oldest points with those
 * drained from the feed and asks for a repaint; paint then walks the ring from oldest to newest,
 * left to right. Levels and reduction share one plot but have separate decibel scales, both turned
 * into a depth from 0 at the top to 1 at the bottom. tick and paint must run on the same thread,
 * as nothing locks the ring.
 */
#include "plugins/comp/ui/CompHistory.h"

#include "shared/dsp/Numeric.h"
#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace
{
constexpr float levelRangeDb = 60.0f, reductionRangeDb = 24.0f;
constexpr float topMargin = 8.0f, bottomMargin = 6.0f;
constexpr float levelFootHeight = 2.0f; // Below the plot, so that silence still shows as a line.
} // namespace

void CompHistory::tick (comp::HistoryFeed& feed)
{
    auto hasScrolled = false;

    feed.drain (
        [&] (const HistoryPoint& point)
        {
            points[writePosition] = point;
            writePosition = (writePosition + 1) % numPoints;
            hasScrolled = true;
        });

    // One repaint for the whole batch, and none when nothing came.
    if (hasScrolled)
        repaint();
}

juce::Rectangle<float> CompHistory::plot() const
{
    return getLocalBounds().toFloat().withTrimmedTop (topMargin).withTrimmedBottom (bottomMargin);
}

const HistoryPoint& CompHistory::pointAt (int indexFromOldest) const
{
    // With writePosition at 10, index 0 is slot 10, the oldest, and index 299 wraps to slot 9, the
    // newest.
    return points[(writePosition + indexFromOldest) % numPoints];
}

juce::Point<float> CompHistory::pixelFor (int indexFromOldest, float depth) const
{
    // Divides by 299, not 300, so that the newest point lands on the right edge. The clamp keeps
    // values beyond the scale inside the plot.
    return plot().getRelativePoint (static_cast<float> (indexFromOldest) / (numPoints - 1),
                                    std::clamp (depth, 0.0f, 1.0f));
}

void CompHistory::paint (juce::Graphics& g)
{
    tsq::paintScreen (g, *this);
    tsq::clipToScreen (g, *this);

    // One over the other: what the compressor took away is the fainter band between them.
    paintLevel (g, &HistoryPoint::inPeak, 0.16f);
    paintLevel (g, &HistoryPoint::outPeak, 0.3f);
    paintGrid (g); // Over the levels, which would wash out its labels.
    paintReduction (g);
}

void CompHistory::paintGrid (juce::Graphics& g) const
{
    const auto trace = tsq::themeOf (*this).trace;
    const auto lineWidth = plot().getWidth() - 26.0f;
    g.setFont (tsq::mediumFont (*this, 13.5f));

    for (const int db : { -6, -12, -18 })
    {
        // The labels belong to the reduction's scale: -6 lies 6 / 24, a quarter of the way down.
        const auto y = pixelFor (0, static_cast<float> (-db) / reductionRangeDb).y;

        g.setColour (trace.withAlpha (0.12f));
        // Rounded to a whole pixel, so that the thin line stays sharp.
        g.fillRect (0.0f, std::rint (y), lineWidth, 1.0f);
        g.setColour (trace);
        g.drawText (juce::String (db), juce::Rectangle (lineWidth + 1.0f, y - 7.0f, 20.0f, 14.0f),
                    juce::Justification::centredRight, false);
    }
}

void CompHistory::paintLevel (juce::Graphics& g, float HistoryPoint::*peak, float alpha) const
{
    const auto foot = plot().translated (0.0f, levelFootHeight);

    juce::Path area;
    area.startNewSubPath (foot.getBottomLeft());

    // A peak of 0.5 is about -6 dB, a tenth of the way down.
    for (int i = 0; i < numPoints; ++i)
        area.lineTo (pixelFor (i, -tsq::gainToDb (pointAt (i).*peak) / levelRangeDb));

    area.lineTo (foot.getBottomRight());

    g.setColour (tsq::themeOf (*this).trace.withAlpha (alpha));
    g.fillPath (area);
}

void CompHistory::paintReduction (juce::Graphics& g) const
{
    const auto colour = tsq::readableAccent (tsq::themeOf (*this));
    // grDb is negative while the signal is reduced, hence the sign: -12 dB reaches half-way down.
    const auto pixelOf = [this] (int i) { return pixelFor (i, -pointAt (i).grDb / reductionRangeDb); };

    juce::Path curve;
    curve.startNewSubPath (pixelOf (0));

    for (int i = 1; i < numPoints; ++i)
        curve.lineTo (pixelOf (i));

    // A copy, so that the closing edges are filled but not stroked. They run along the component's
    // top, above the plot's margin, so the band hangs from the very edge.
    auto area = curve;
    area.lineTo (plot().getRight(), 0.0f);
    area.lineTo (0.0f, 0.0f);
    area.closeSubPath();

    g.setColour (colour.withAlpha (0.14f));
    g.fillPath (area);
    g.setColour (colour);
    g.strokePath (curve, { 2.0f, juce::PathStrokeType::curved });
}
