/*
 * Animates and draws the reverb's decay. tick() eases the level, the decay time and the ratio of
 * the highs towards the processor's current values, moves the ripple on and asks for a repaint;
 * paint() then draws from these eased values, not from the targets. It builds one plot for each
 * paint and hands it to the helpers, so that ticks, envelopes and bars share an axis.
 */
#include "plugins/reverb/ui/DecayScreen.h"

#include "shared/dsp/Numeric.h"
#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace
{
// The type matters: withAlpha() takes a uint8 as 0 to 255, but a float as 0 to 1, as in
// paintEnvelopes().
constexpr juce::uint8 gridAlpha = 0x17, labelAlpha = 0x80, baselineAlpha = 0x40;
constexpr juce::uint8 midsLegendAlpha = 0x99, highsLegendAlpha = 0x66;
constexpr juce::uint8 midsFootAlpha = 0x0A, highsOutlineAlpha = 0x80;
} // namespace

void DecayScreen::tick()
{
    constexpr float levelRise = 0.6f, levelFall = 0.12f, glide = 0.3f, snapSeconds = 0.006f, phaseStep = 0.05f;

    const auto peak = processor.wetPeak.load();
    // Rises fast and falls slowly: with a peak of 1 the level goes 0, 0.6, 0.84, and with silence
    // after full level 1, 0.88, 0.77. The steps are per call, so the speed follows the rate of the
    // calls.
    level += (peak - level) * (peak > level ? levelRise : levelFall);

    const auto settings = processor.getSettings();
    const auto wantedT60 = settings.row().decaySeconds (settings.sizePercent);
    t60 += (wantedT60 - t60) * glide;

    if (std::abs (wantedT60 - t60) < snapSeconds) // So that the number agrees with the knob's to the last digit.
        t60 = wantedT60;

    highsRatio += (settings.row().highDecayRatio (settings.dampingPercent) - highsRatio) * glide;
    // Wrapping keeps the phase small however long the screen stays open. One turn takes about 126
    // calls.
    phase = std::fmod (phase + phaseStep, juce::MathConstants<float>::twoPi);
    repaint();
}

void DecayScreen::paint (juce::Graphics& g)
{
    // Read once and passed on, so that the parts of one picture agree even if a parameter moves
    // meanwhile.
    const auto settings = processor.getSettings();

    tsq::paintScreen (g, *this);
    tsq::paintReadout (g, *this, "Decay", settings.isFrozen ? "Hold" : reverb::textSeconds (t60),
                       settings.isFrozen ? "input muted, tail sustained" : "seconds to -60 dB");

    auto area = getLocalBounds().toFloat().withTrimmedLeft (tsq::readoutWidth).reduced (10.0f, 14.0f);
    area.removeFromRight (4.0f);
    area.removeFromBottom (16.0f); // For the ticks' labels.
    // The axis follows the eased time, so it stretches smoothly along with the envelopes when the
    // size changes.
    const reverb::DecayPlot plot (area, t60);

    paintTicks (g, plot);
    paintEnvelopes (g, plot, settings);
    paintReflections (g, plot, settings);

    g.setColour (traceAt (baselineAlpha));
    g.fillRect (area.withY (area.getBottom()).withHeight (1.0f));
    // Comes last, because its backing has to cover the envelopes.
    paintLegend (g, plot, settings.isFrozen);
}

void DecayScreen::paintTicks (juce::Graphics& g, const reverb::DecayPlot& plot) const
{
    g.setFont (tsq::mediumFont (*this, 13.5f));

    for (const auto& [x, label] : plot.ticks())
    {
        g.setColour (traceAt (gridAlpha));
        g.fillRect (plot.area.withX (x).withWidth (1.0f));
        g.setColour (traceAt (labelAlpha));
        // The gap of 3 and the height of 13 use up the 16 pixels that paint() took off the bottom.
        g.drawText (label, juce::Rectangle (x - 20.0f, plot.area.getBottom() + 3.0f, 40.0f, 13.0f),
                    juce::Justification::centred);
    }
}

void DecayScreen::paintEnvelopes (juce::Graphics& g, const reverb::DecayPlot& plot,
                                  const reverb::Settings& settings) const
{
    constexpr float levelRangeDb = 60.0f, highsHeightShare = 0.93f;

    // A level of -30 dB gives 0.5; -60 dB and below give 0, and 0 dB and above give 1.
    const auto loudness = std::clamp (1.0f + tsq::gainToDb (level) / levelRangeDb, 0.0f, 1.0f);
    const auto mids = plot.envelope (settings, t60, 1.0f, { loudness, phase });
    // With t60 at 2 s and a ratio of 0.5, the highs reach the baseline at 1 s. When frozen, both
    // curves ignore the decay time, and only the height share keeps them apart.
    const auto highs = plot.envelope (settings, t60 * highsRatio, highsHeightShare, { loudness, phase });
    const auto accent = tsq::readableAccent (tsq::themeOf (*this));

    g.setGradientFill (juce::ColourGradient::vertical (accent.withAlpha (0.2f + 0.3f * loudness), plot.area.getY(),
                                                       accent.withAlpha (midsFootAlpha), plot.area.getBottom()));
    g.fillPath (mids);
    g.setColour (accent.withAlpha (0.16f + 0.2f * loudness));
    g.fillPath (highs);

    // The outlines follow both fills, so that the fill of the highs does not tint the line of the
    // mids.
    g.setColour (accent);
    g.strokePath (mids, juce::PathStrokeType (1.8f));
    g.setColour (accent.withAlpha (highsOutlineAlpha));
    g.strokePath (highs, juce::PathStrokeType (1.0f));
}

void DecayScreen::paintReflections (juce::Graphics& g, const reverb::DecayPlot& plot,
                                    const reverb::Settings& settings) const
{
    constexpr float corner = 1.2f;
    g.setColour (tsq::themeOf (*this).trace);

    for (const auto& bar : plot.reflectionBars (settings))
        g.fillRoundedRectangle (bar, corner);
}

void DecayScreen::paintLegend (juce::Graphics& g, const reverb::DecayPlot& plot, bool isFrozen) const
{
    const juce::Rectangle line (plot.area.getRight() - 100.0f, plot.area.getY(), 100.0f, 14.0f);
    const auto font = tsq::mediumFont (*this, 14.0f);
    const auto highsText = "Highs " + juce::String (t60 * highsRatio, 2) + " s";

    if (isFrozen) // The held envelopes would run through the second line.
    {
        // The patch takes its width from the second line's text and is 30 high, enough for two
        // lines set 15 apart.
        g.setColour (tsq::themeOf (*this).screen);
        g.fillRoundedRectangle (
            line.withHeight (30.0f).removeFromRight (tsq::textWidth (font, highsText)).expanded (5.0f, 2.0f), 3.0f);
    }

    g.setFont (font);
    g.setColour (traceAt (midsLegendAlpha));
    g.drawText ("Mids " + juce::String (t60, 2) + " s", line, juce::Justification::centredRight);
    g.setColour (traceAt (highsLegendAlpha));
    g.drawText (highsText, line.translated (0.0f, 15.0f), juce::Justification::centredRight);
}

juce::Colour DecayScreen::traceAt (juce::uint8 alpha) const { return tsq::themeOf (*this).trace.withAlpha (alpha); }
