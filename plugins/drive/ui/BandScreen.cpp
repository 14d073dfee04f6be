/*
 * Draws the bands' responses with the crossovers as dividers over them, and turns mouse drags into
 * parameter changes. Frequencies and band settings are read from the parameters whenever they are
 * needed, so this view keeps no copy to update; only the levels are its own, moved by tick(),
 * which then repaints. Hit-testing, labels and drawing place the dividers through the same axis,
 * whose width has to follow the component's. A press picks the divider to drag, and the gesture on
 * its parameter lasts until the release.
 */
#include "plugins/drive/ui/BandScreen.h"

#include "shared/dsp/Numeric.h"
#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

using namespace drive;

namespace
{
constexpr float levelRise = 0.7f, levelFall = 0.2f; // Shares of the distance, for each tick.
constexpr float reachPixels = 14.0f;
constexpr float labelTop = 4.0f, labelWidth = 58.0f, labelHeight = 18.0f, labelMargin = 1.0f;

constexpr float topMargin = 16.0f, bottomMargin = 20.0f;
constexpr float responseRangeDb = 36.0f, glowRangeDb = 48.0f;
constexpr float unityHeight = 0.92f; // Of the plot.
constexpr int pixelsPerPoint = 3;
constexpr float driveDbPerPixel = 14.0f; // Of the outline's thickness.

/** 1 for full scale, 0 for this far below it. */
float shareOfRange (float gain, float rangeDb)
{
    // A gain of 0.5 is about -6 dB, so over a range of 48 dB it gives 1 - 6 / 48 = 0.875.
    return std::clamp (1.0f + tsq::gainToDb (gain) / rangeDb, 0.0f, 1.0f);
}

/** The magnitude of a fourth-order Linkwitz-Riley low-pass; that of the high-pass for the inverse ratio. */
float rollOff (float frequencyRatio) { return 1.0f / (1.0f + juce::square (juce::square (frequencyRatio))); }
} // namespace

BandScreen::BandScreen (juce::AudioProcessorValueTreeState& state)
{
    // These pointers do not own the parameters, so the state and its processor have to outlive the
    // screen.
    for (int i = 0; i < numCrossovers; ++i)
        xovers[i] = state.getParameter (id::crossover (i));

    for (int band = 0; band < numBands; ++band)
        bandParams.emplace_back (state, band);
}

juce::Colour BandScreen::bandColour (int band)
{
    static constexpr PerBand<juce::uint32> colours { 0xff18c3dd, 0xffff2f8e, 0xffff961f, 0xff86dc22, 0xff9d6bff };
    // An index outside the bands takes the colour of the nearest end.
    return juce::Colour (colours[std::clamp (band, 0, numBands - 1)]);
}

void BandScreen::tick (const PerBand<std::atomic<float>>& meters)
{
    for (int band = 0; band < numBands; ++band)
    {
        // From 0.2 towards 1.0 a level rises by 0.7 * 0.8 to 0.76, while from 1.0 towards 0 it
        // falls only to 0.8. The shares are per call, so the speed depends on how often tick()
        // runs.
        const auto distance = meters[band] - levels[band];
        levels[band] += distance * (distance > 0.0f ? levelRise : levelFall);
    }

    repaint();
}

int BandScreen::nearest (float x) const
{
    auto found = none;
    // Starting from the reach makes it the limit too: a divider exactly 14 pixels away is not
    // found, and of two at the same distance the lower one wins.
    auto shortest = reachPixels;

    for (int i = 0; i < numCrossovers; ++i)
        if (const auto distance = std::abs (x - axis.xFor (crossoverHz (i))); distance < shortest)
        {
            found = i;
            shortest = distance;
        }

    return found;
}

juce::Rectangle<float> BandScreen::labelBounds (int index) const
{
    const auto x = axis.xFor (crossoverHz (index));
    const auto halfwayTo = [&] (int neighbour) { return 0.5f * (x + axis.xFor (crossoverHz (neighbour))); };

    // The crossovers' ranges are so wide that a label is never crowded from both sides.
    const auto left = index > 0 ? halfwayTo (index - 1) : labelTop;
    const auto right = index + 1 < numCrossovers ? halfwayTo (index + 1) : axis.width;
    const auto room = juce::Rectangle (left, labelTop, right - left, labelHeight).reduced (labelMargin, 0.0f);

    // With dividers at 100 and 140, the room of the first ends at 120 less the margin. Its label
    // would span 71 to 129, and so is pushed left to 61 to 119. Both labels stop short of the
    // halfway point, so they cannot overlap while each fits its room.
    return room.withX (x - 0.5f * labelWidth).withWidth (labelWidth).constrainedWithin (room);
}

float BandScreen::baseline() const { return static_cast<float> (getHeight()) - bottomMargin; }
float BandScreen::fullHeight() const { return baseline() - topMargin; }

float BandScreen::responseOf (int band, float hz) const
{
    // Only the band's own two crossovers count, and the outer bands have just one. At a crossover
    // the ratio is 1 and the roll-off 0.5, so neighbouring outlines meet there at about -6 dB.
    const auto highPass = band > 0 ? rollOff (crossoverHz (band - 1) / hz) : 1.0f;
    const auto lowPass = band < numCrossovers ? rollOff (hz / crossoverHz (band)) : 1.0f;
    return highPass * lowPass;
}

juce::Path BandScreen::outlineOf (int band) const
{
    juce::Path path;
    path.startNewSubPath (0.0f, baseline());

    for (int pixel = 0; pixel <= getWidth(); pixel += pixelsPerPoint)
    {
        const auto x = static_cast<float> (pixel);
        // The height is linear in decibels: -6 dB gives 1 - 6 / 36, or about 0.83 of the full
        // share, and from -36 dB down the outline lies on the baseline.
        const auto share = shareOfRange (responseOf (band, axis.hzAt (x)), responseRangeDb);
        path.lineTo (x, baseline() - unityHeight * fullHeight() * share);
    }

    // The loop may stop short of the right edge, at 99 for a width of 100. Ending on the baseline,
    // where the path began, makes it a closed area to fill.
    path.lineTo (axis.width, baseline());
    path.closeSubPath();
    return path;
}

void BandScreen::paint (juce::Graphics& g)
{
    tsq::paintScreen (g, *this);
    tsq::clipToScreen (g, *this);
    paintGrid (g);

    for (int band = 0; band < numBands; ++band)
        paintBand (g, band);

    // After all the bands, so that their fills do not cover the lines and labels.
    for (int i = 0; i < numCrossovers; ++i)
        paintDivider (g, i);
}

void BandScreen::paintGrid (juce::Graphics& g) const
{
    g.setFont (tsq::mediumFont (*this, 13.5f));
    tsq::paintFrequencyGrid (g, *this, axis, 0.0f, baseline());
}

void BandScreen::paintBand (juce::Graphics& g, int band) const
{
    const auto settings = bandParams[band].get();
    const auto colour = settings.bypassed ? tsq::themeOf (*this).textDim : bandColour (band);
    // The level drives both strength and height of the glow. Silence gives an alpha of 0.1 with
    // the gradient starting a quarter of the way up, full scale gives 0.6 from the top.
    const auto glow = shareOfRange (levels[band], glowRangeDb);
    const auto glowTop = baseline() - juce::jmap (glow, 0.25f, 1.0f) * fullHeight();
    const auto outline = outlineOf (band);

    g.setGradientFill (juce::ColourGradient::vertical (colour.withAlpha (juce::jmap (glow, 0.1f, 0.6f)), glowTop,
                                                       colour.withAlpha (0.03f), baseline()));
    g.fillPath (outline);

    g.setColour (colour.withAlpha (settings.bypassed ? 0.4f : 0.85f));
    g.strokePath (outline, { 1.0f + settings.driveDb / driveDbPerPixel, juce::PathStrokeType::curved });
}

void BandScreen::paintDivider (juce::Graphics& g, int index) const
{
    const auto& theme = tsq::themeOf (*this);
    // Either one is enough, so the dragged divider stays lit whatever `hover` holds.
    const auto isActive = index == hover || index == drag;
    const auto hz = crossoverHz (index);
    const auto x = axis.xFor (hz);
    const auto label = labelBounds (index);
    constexpr float lineTop = 20.0f;

    g.setColour (theme.trace.withAlpha (isActive ? 0.95f : 0.4f));
    g.fillRect (x - 0.75f, lineTop, 1.5f, baseline() - lineTop);

    g.setColour (isActive ? theme.trace : theme.screen.brighter (0.18f));
    g.fillRoundedRectangle (label, 4.0f);

    g.setColour (isActive ? theme.screen : theme.trace);
    g.setFont (tsq::semiBoldFont (*this, 13.0f));
    g.drawText (tsq::textHz (hz), label, juce::Justification::centred, false);
}

void BandScreen::mouseMove (const juce::MouseEvent& e)
{
    hover = nearest (e.position.x);
    setMouseCursor (hover != none ? juce::MouseCursor::LeftRightResizeCursor : juce::MouseCursor::NormalCursor);
}

void BandScreen::mouseDown (const juce::MouseEvent& e)
{
    // Chosen once for the whole drag, so passing close to another divider does not switch to that
    // one.
    drag = nearest (e.position.x);

    if (drag != none)
        gesture.begin ({ xovers[drag] });
}

void BandScreen::mouseDrag (const juce::MouseEvent& e)
{
    // The frequency follows the pointer itself, not its movement, so a divider grabbed a few
    // pixels off its line moves under the pointer at the first drag.
    if (drag != none)
        gesture.set (*xovers[drag], axis.hzAt (e.position.x));
}

void BandScreen::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
    drag = none;
}

void BandScreen::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (const auto index = nearest (e.position.x); index != none)
        tsq::resetAsGesture (*xovers[index]);
}
