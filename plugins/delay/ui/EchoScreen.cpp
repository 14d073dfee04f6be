/*
 * Draws a delay as a row of bars on a time axis, with a readout on the left and two level meters
 * on the right. On each tick the shown levels and the delay time move part of the way towards the
 * processor's readings, and a repaint is requested. Painting then builds a fresh timeline from the
 * gliding delay time and a layout from its span, and draws from back to front. Ticking and
 * painting share plain floats, so both belong on the message thread.
 */
#include "plugins/delay/ui/EchoScreen.h"

#include "shared/dsp/NoteDivision.h"
#include "shared/dsp/Numeric.h"
#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace
{
// Typed as uint8 so that Colour::withAlpha takes them on its 0 to 255 scale, not as a fraction
// from 0 to 1; 0x80 is about half opaque.
constexpr juce::uint8 labelAlpha = 0x80, gridAlpha = 0x17, centreLineAlpha = 0x40, markerAlpha = 0xD9,
                      trackAlpha = 0x1A;
constexpr float labelHeight = 13.5f;
constexpr float barCorner = 2.5f;
} // namespace

struct EchoScreen::Layout
{
    Layout (juce::Rectangle<float> bounds, float timelineSpanMs) : spanMs (timelineSpanMs)
    {
        bounds.removeFromLeft (tsq::readoutWidth);
        leftMeter = bounds.removeFromRight (40.0f).reduced (0.0f, 16.0f).translated (8.0f, 0.0f).withWidth (8.0f);
        rightMeter = leftMeter.translated (12.0f, 0.0f);

        bounds.removeFromRight (6.0f);
        bounds.removeFromBottom (16.0f); // For the grid's labels.
        plot = bounds.reduced (6.0f);
        // Inset so that a bar centred on time 0 or on the end of the span stays within the plot:
        // half its width and its glow take 2.5 + 4 = 6.5 of the 8 pixels.
        axis = plot.reduced (8.0f, 0.0f);
    }

    // With a span of 1500 ms, a repeat at 250 ms stands a sixth of the way along. Timeline keeps
    // the span at 1000 ms or more, so this does not divide by zero.
    float xFor (float ms) const { return axis.getX() + axis.getWidth() * ms / spanMs; }

    float spanMs;
    juce::Rectangle<float> plot, axis, leftMeter, rightMeter;
};

void EchoScreen::tick()
{
    constexpr float inputScale = 1.6f, glide = 0.35f, meterRise = 0.7f, meterFall = 0.15f;

    // Rises faster than it falls, so short peaks stay readable: from 0 towards 1 it reaches 0.7
    // and then 0.91, from 1 towards 0 only 0.85 and then 0.72.
    const auto followPeak = [] (float& level, float peak)
    { level += (peak - level) * (level < peak ? meterRise : meterFall); };

    inputLevel += (std::min (inputScale * processor.inputPeak.load(), 1.0f) - inputLevel) * glide;
    shownDelayMs += (processor.delayMs.load() - shownDelayMs) * glide;
    followPeak (wetL, processor.wetPeakL.load());
    followPeak (wetR, processor.wetPeakR.load());
    repaint();
}

void EchoScreen::paint (juce::Graphics& g)
{
    const auto settings = processor.getSettings();
    const delay::Timeline timeline (shownDelayMs);
    const Layout layout (getLocalBounds().toFloat(), timeline.spanMs);

    tsq::paintScreen (g, *this);
    // The readout gives the time asked for, while the bars follow the gliding one, so the two can
    // differ.
    paintReadout (g, settings.timeMs);
    paintGrid (g, layout, timeline);

    // The note that was played.
    paintGlowingBar (g, layout.xFor (0.0f), { layout.plot.getY() + 12.0f, layout.plot.getBottom() - 11.0f },
                     traceAt (markerAlpha));

    for (const auto& repeat : timeline.repeats (settings))
        paintRepeat (g, layout, repeat);

    paintChannelLetters (g, layout);
    paintMeter (g, layout.leftMeter, wetL);
    paintMeter (g, layout.rightMeter, wetR);
}

void EchoScreen::paintReadout (juce::Graphics& g, float timeMs) const
{
    const juce::String wholeMs (juce::roundToInt (timeMs));

    // The tsq:: prefix picks the shared function; without it, the member of the same name would
    // hide it.
    if (processor.params.sync.isOn())
        tsq::paintReadout (g, *this, "Synced at " + juce::String (processor.hostBpm.load(), 1) + " BPM",
                           tsq::noteDivisionFor (processor.params.time.get()).name, wholeMs + " ms");
    else
        tsq::paintReadout (g, *this, "Delay time", wholeMs, "milliseconds");
}

void EchoScreen::paintGrid (juce::Graphics& g, const Layout& layout, const delay::Timeline& timeline) const
{
    const auto& plot = layout.plot;
    const auto lines = processor.params.sync.isOn()
                           ? timeline.beatGrid (processor.hostBpm.load(), layout.axis.getWidth())
                           : timeline.timeGrid();

    g.setFont (tsq::mediumFont (*this, labelHeight));

    for (const auto& line : lines)
    {
        const auto x = layout.xFor (line.ms);
        g.setColour (traceAt (gridAlpha));
        g.fillRect (plot.reduced (0.0f, 8.0f).withX (x).withWidth (1.0f));
        g.setColour (traceAt (labelAlpha));
        g.drawText (line.label, juce::Rectangle (x - 20.0f, plot.getBottom() - 5.0f, 40.0f, 13.0f),
                    juce::Justification::centred);
    }

    g.setColour (traceAt (centreLineAlpha));
    g.fillRect (plot.withY (plot.getCentreY()).withHeight (1.0f));
}

void EchoScreen::paintRepeat (juce::Graphics& g, const Layout& layout, const delay::Timeline::Repeat& repeat) const
{
    constexpr float heightCurve = 0.6f; // Keeps faint repeats in sight.
    constexpr float stubSize = 0.03f, minOpacity = 0.3f;

    const auto size = std::pow (repeat.level, heightCurve);
    // The left channel reaches up from the centre and the right one down. A silent side keeps a
    // stub of 0.03, which even the faintest repeat exceeds: 0.015 to the power of 0.6 is about
    // 0.08.
    const auto reach = [&] (bool sounds) { return (sounds ? size : stubSize) * layout.plot.getHeight() / 2.0f; };
    const auto centreY = layout.plot.getCentreY();

    paintGlowingBar (g, layout.xFor (repeat.ms),
                     { centreY - reach (repeat.isLeft), centreY + reach (repeat.isRight) + 1.0f },
                     barColour().withAlpha (std::min (size + minOpacity, 1.0f)));
}

void EchoScreen::paintGlowingBar (juce::Graphics& g, float x, juce::Range<float> extent, juce::Colour colour) const
{
    constexpr float width = 5.0f, glowReach = 4.0f, glowCorner = 6.0f;
    constexpr float restingGlow = 0.12f, glowFromInput = 0.25f;
    const juce::Rectangle bar (x - width / 2.0f, extent.getStart(), width, extent.getLength());

    // The glow goes down first, so that the bar covers its middle.
    g.setColour (colour.withMultipliedAlpha (restingGlow + glowFromInput * inputLevel));
    g.fillRoundedRectangle (bar.expanded (glowReach), glowCorner);
    g.setColour (colour);
    g.fillRoundedRectangle (bar, barCorner);
}

void EchoScreen::paintChannelLetters (juce::Graphics& g, const Layout& layout) const
{
    auto column = layout.plot.reduced (0.0f, 12.0f).translated (-10.0f, 0.0f).withWidth (12.0f);

    g.setColour (traceAt (labelAlpha));
    g.setFont (tsq::mediumFont (*this, labelHeight));
    g.drawText ("L", column.removeFromTop (14.0f), juce::Justification::centred);
    g.drawText ("R", column.removeFromBottom (14.0f), juce::Justification::centred);
}

void EchoScreen::paintMeter (juce::Graphics& g, juce::Rectangle<float> track, float level) const
{
    constexpr float rangeDb = 54.0f;
    // 0 dB fills the track, -27 dB half of it, and -54 dB or less leaves it empty; louder levels
    // are clamped.
    const auto filled = std::clamp (1.0f + tsq::gainToDb (level) / rangeDb, 0.0f, 1.0f);

    g.setColour (traceAt (trackAlpha));
    g.fillRoundedRectangle (track, barCorner);
    g.setColour (barColour());
    g.fillRoundedRectangle (track.removeFromBottom (filled * track.getHeight()), barCorner);
}

juce::Colour EchoScreen::traceAt (juce::uint8 alpha) const { return tsq::themeOf (*this).trace.withAlpha (alpha); }
juce::Colour EchoScreen::barColour() const { return tsq::readableAccent (tsq::themeOf (*this)); }
