/*
 * Plots a cabinet's response with the cut filters added to it, and hosts the supply view at its
 * right. Each tick compares the processor's cabinet and cuts with the copies kept here, and moves
 * the shown curve a step towards its target. A new cabinet therefore glides into place, while
 * changed cuts show at once because shownDbAt adds them on top. paint works from these copies, and
 * resized must have set the plot and axis before it.
 */
#include "plugins/amp/ui/ToneView.h"

#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace amp
{
namespace
{
constexpr float topDb = 14.0f, bottomDb = -40.0f;
constexpr float easing = 0.35f;
constexpr float settledDb = 0.05f;
constexpr int supplyWidth = 190;
} // namespace

ToneView::ToneView (KyrrelAudioProcessor& p) : processor (p)
{
    setInterceptsMouseClicks (false, false);
    addAndMakeVisible (supply);
}

void ToneView::resized()
{
    auto area = getLocalBounds();
    // The supply takes its strip first and the plot gets what is left: at a width of 700 the
    // supply starts at 510 and the plot runs from 1 to 503.
    supply.setBounds (area.removeFromRight (supplyWidth));
    plot = area.withTrimmedRight (6).withTrimmedBottom (20).reduced (1).toFloat();
    axis = { plot.getWidth(), plot.getX(), curveMinHz, curveMaxHz };
}

void ToneView::tick()
{
    // Both are called ahead of the condition, where || could skip them and put off their updates.
    // easeCurve stands first there for the same reason.
    const auto isNewCabinet = followCabinet();
    const auto areNewCuts = followCuts();

    if (easeCurve() || isNewCabinet || areNewCuts)
        repaint();

    supply.tick();
}

bool ToneView::followCabinet()
{
    // Read before the curve is copied, so that a rebuild in between is caught by the next tick.
    const auto latest = processor.getCabinet().getCurveGeneration();
    const auto cab = processor.getActiveCab();

    // The cabinet is compared too, since the caption can change without a new curve.
    if (latest == generation && cab == activeCab)
        return false;

    activeCab = cab;
    cabName = captionFor (cab);
    targetCurve = cab == noCab ? CabCurve {} : processor.getCabinet().getCurve();

    // A negative generation marks the first copy, which is shown at once instead of rising from a
    // flat line.
    if (std::exchange (generation, latest) < 0)
        shownCurve = targetCurve;

    return true;
}

juce::String ToneView::captionFor (int cab) const
{
    if (cab >= 0) // The choices begin with "Matched to amp".
        return processor.apvts.getParameter (id::cab)->getAllValueStrings()[cab + 1];

    // Any other negative number leaves the caption empty.
    return cab == noCab ? "No cabinet" : "";
}

bool ToneView::followCuts()
{
    const auto now = processor.params.getCuts();
    return std::exchange (cuts, now) != now;
}

bool ToneView::easeCurve()
{
    const auto before = shownCurve;

    for (int point = 0; point < numCurvePoints; ++point)
    {
        const auto wayDb = targetCurve[point] - shownCurve[point];
        // From 6 dB away, two ticks leave 3.9 and then about 2.5 dB. Within 0.05 dB the point
        // takes the target's exact value, so that the comparison below finds no change and the
        // repaints stop.
        shownCurve[point] = std::abs (wayDb) > settledDb ? shownCurve[point] + easing * wayDb : targetCurve[point];
    }

    return shownCurve != before;
}

float ToneView::yFor (float db) const
{
    // The top of the range maps to the plot's upper edge, as y grows downwards. Values beyond it
    // run along the edge: -60 dB is drawn at -40.
    return juce::jmap (juce::jlimit (bottomDb, topDb, db), topDb, bottomDb, plot.getY(), plot.getBottom());
}

void ToneView::paint (juce::Graphics& g)
{
    const auto& theme = tsq::themeOf (*this);
    tsq::paintScreen (g, *this);

    // SupplyView paints no background, so its repaints pass through here. The screen behind it is
    // needed, the plot is not.
    if (g.getClipBounds().getX() >= supply.getX() - 2) // While a signal plays, usually just the tubes have changed.
        return;

    paintGrid (g);
    paintCutRegions (g);
    paintCurve (g);

    g.setColour (theme.trace);
    g.setFont (tsq::semiBoldFont (*this, 17.0f));
    g.drawFittedText (cabName, static_cast<int> (plot.getRight()) - 310, 10, 298, 20, juce::Justification::centredRight,
                      1);

    g.setColour (theme.outline);
    g.fillRect (supply.getX() - 4, 12, 1, getHeight() - 24);
}

void ToneView::paintGrid (juce::Graphics& g) const
{
    const auto trace = tsq::themeOf (*this).trace;
    g.setFont (tsq::mediumFont (*this, 13.5f));
    tsq::paintFrequencyGrid (g, *this, axis, plot.getY(), plot.getBottom());

    g.setColour (trace.withAlpha (0.12f));
    g.fillRect (plot.withY (yFor (0.0f)).withHeight (1.0f));
}

void ToneView::paintCutRegions (juce::Graphics& g) const
{
    g.setColour (tsq::themeOf (*this).trace.withAlpha (0.06f));

    // Shades what the cuts remove: from the left edge up to the low cut, and from the high cut to
    // the right edge.
    if (cuts.lowOn)
        g.fillRect (plot.withRight (axis.xFor (cuts.lowHz)));

    if (cuts.highOn)
        g.fillRect (plot.withLeft (axis.xFor (cuts.highHz)));
}

void ToneView::paintCurve (juce::Graphics& g) const
{
    const auto accent = tsq::themeOf (*this).accent;

    juce::Path curve;
    curve.startNewSubPath (plot.getX(), yFor (shownDbAt (0)));

    for (int point = 1; point < numCurvePoints; ++point)
        curve.lineTo (axis.xFor (curveHz (point)), yFor (shownDbAt (point)));

    // Closed along the bottom on a copy, so that the stroke follows the curve alone and not the
    // outline of the filled area.
    auto area = curve;
    area.lineTo (plot.getBottomRight());
    area.lineTo (plot.getBottomLeft());
    area.closeSubPath();

    g.setGradientFill (juce::ColourGradient::vertical (accent.withAlpha (0.3f), accent.withAlpha (0.02f), plot));
    g.fillPath (area);
    g.setColour (accent);
    g.strokePath (curve, tsq::roundStroke (2.2f));
}
} // namespace amp
