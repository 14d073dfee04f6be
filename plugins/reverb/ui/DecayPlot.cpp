/*
 * Turns the settings and a decay time into shapes for the picture of the tail: ticks, a closed
 * envelope and bars for the early reflections. They share the time axis of xFor(), whose length
 * the constructor fixes, so they line up only if they come from the same plot.
 */
#include "plugins/reverb/ui/DecayPlot.h"

namespace reverb
{
namespace
{
// A decay of 2 s gives an axis of 2200 ms; one of 0.5 s gets the minimum of 1200 ms.
constexpr float minSpanMs = 1200.0f, spanMsPerDecaySecond = 1100.0f;

/** From 0 to 1, as the network fills: with early reflections before it, in the time of its lines. */
float buildUp (const ReverbStyle& row, float msAfterPreDelay)
{
    const auto onsetMs = row.tapCount > 0 ? row.lineMs[0] : 4.0f;
    const auto riseMs = row.tapCount > 0 ? row.lineMs[4] : 12.0f;
    // Without taps, 7 ms gives (7 - 4) / 12 = 0.25 and so a build-up of 0.5. The clamp keeps
    // negative values, from before the onset, out of the root.
    return std::sqrt (std::clamp ((msAfterPreDelay - onsetMs) / riseMs, 0.0f, 1.0f));
}

float ripple (const ReverbStyle& row, float point, DecayPlot::Motion motion)
{
    // The phase is multiplied by whole numbers here and in the wobble, so the ripple does not jump
    // when the caller wraps the phase at two pi.
    const auto breath = 0.018f * (motion.loudness + 0.3f) * std::sin (0.9f * point + 4.0f * motion.phase);
    const auto wobble = row.isSpring ? 0.05f * std::sin (0.55f * point - 2.0f * motion.phase) : 0.0f;
    return 1.0f + breath + wobble;
}
} // namespace

juce::String textSeconds (float seconds) { return juce::String (seconds, seconds < 10.0f ? 2 : 1); }

DecayPlot::DecayPlot (juce::Rectangle<float> plotArea, float decaySeconds)
    : area (plotArea),
      spanMs (std::max (spanMsPerDecaySecond * decaySeconds, minSpanMs))
{
}

float DecayPlot::xFor (float ms) const
{
    // A quarter of the span lands at half the width; a time beyond the span stays at the right
    // edge.
    return area.getX() + area.getWidth() * std::sqrt (std::clamp (ms / spanMs, 0.0f, 1.0f));
}

std::vector<DecayPlot::Tick> DecayPlot::ticks() const
{
    constexpr float minGap = 34.0f;
    std::vector<Tick> shown { { xFor (0.0f), "0" } };

    // The gap counts from the last tick kept, not from one that was skipped.
    for (const int ms : { 20, 50, 100, 250, 500, 1000, 2000, 4000, 8000, 12000 })
        if (const auto time = static_cast<float> (ms); time <= spanMs && xFor (time) - shown.back().x >= minGap)
            shown.push_back ({ xFor (time), ms < 1000 ? juce::String (ms) + " ms" : juce::String (ms / 1000) + " s" });

    return shown;
}

juce::Path DecayPlot::envelope (const Settings& settings, float decaySeconds, float heightShare, Motion motion) const
{
    constexpr int numSegments = 160;
    constexpr float startLevel = 0.86f, frozenLevel = 0.82f;

    juce::Path path;
    path.startNewSubPath (xFor (settings.preDelayMs), area.getBottom());

    for (int i = 0; i <= numSegments; ++i)
    {
        const auto point = static_cast<float> (i);
        const auto ms = (spanMs - settings.preDelayMs) * juce::square (point / numSegments); // Even along the axis.
        // Falls in a straight line to 0 at decaySeconds and stays on the baseline after that.
        const auto level =
            settings.isFrozen ? frozenLevel : startLevel * std::max (1.0f - ms / (1000.0f * decaySeconds), 0.0f);
        const auto height = buildUp (settings.row(), ms) * level * heightShare * ripple (settings.row(), point, motion);

        path.lineTo (xFor (settings.preDelayMs + ms), area.getBottom() - height * area.getHeight());
    }

    // A frozen tail is still high at the right edge, so the outline has to drop to the baseline
    // before it closes.
    path.lineTo (area.getBottomRight());
    path.closeSubPath();
    return path;
}

std::vector<juce::Rectangle<float>> DecayPlot::reflectionBars (const Settings& settings) const
{
    constexpr float width = 2.5f, minHeightShare = 0.35f, heightSharePerGain = 0.55f;
    const auto& row = settings.row();
    std::vector<juce::Rectangle<float>> bars;

    for (int tap = 0; tap < row.tapCount; ++tap)
    {
        const auto height = area.getHeight() * (minHeightShare + heightSharePerGain * std::abs (row.tapGain[tap]));
        bars.emplace_back (xFor (settings.preDelayMs + row.tapMs[tap]) - width / 2.0f, area.getBottom() - height, width,
                           height);
    }

    return bars;
}
} // namespace reverb
