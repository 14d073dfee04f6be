/*
 * Works out in milliseconds what a picture of the echoes shows: how long the axis is, where the
 * grid lines stand and how loud each repeat is. The span is fixed once from the delay time, and
 * the grids and the repeats are all cut to it.
 */
#include "plugins/delay/ui/Timeline.h"

namespace delay
{
namespace
{
float spanFor (float delayMs)
{
    // Whole steps of 500 ms keep the axis still while the delay changes a little: 250 ms needs
    // 1375, shown as 1500.
    constexpr float delaysShown = 5.5f, roundToMs = 500.0f, minMs = 1000.0f, maxMs = 6000.0f;
    return std::clamp (std::ceil (delaysShown * delayMs / roundToMs) * roundToMs, minMs, maxMs);
}

juce::String timeLabel (int ms) { return ms < 1000 ? juce::String (ms) : juce::String (ms / 1000.0, 1) + " s"; }
} // namespace

Timeline::Timeline (float delayTimeMs) : delayMs (delayTimeMs), spanMs (spanFor (delayTimeMs)) {}

int Timeline::numLinesEvery (float stepMs) const
{
    constexpr float slackMs = 0.5f; // A line at the very end must survive rounding.
    return 1 + static_cast<int> ((spanMs + slackMs) / stepMs);
}

std::vector<Timeline::GridLine> Timeline::timeGrid() const
{
    const auto stepMs = spanMs <= 2000.0f ? 250 : spanMs <= 4000.0f ? 500 : 1000;
    std::vector<GridLine> lines;

    for (int i = 0; i < numLinesEvery (static_cast<float> (stepMs)); ++i)
        lines.push_back ({ static_cast<float> (i * stepMs), i % 2 == 0 ? timeLabel (i * stepMs) : juce::String() });

    return lines;
}

std::vector<Timeline::GridLine> Timeline::beatGrid (float bpm, float widthPixels) const
{
    const auto beatMs = 60000.0f / bpm;
    std::vector<GridLine> lines;

    // This also caps the number of lines at about one for each pixel of width.
    if (widthPixels * beatMs / spanMs >= 1.0f)
        for (int i = 0; i < numLinesEvery (beatMs); ++i)
            lines.push_back ({ static_cast<float> (i) * beatMs, juce::String (i + 1) });

    return lines;
}

std::vector<Timeline::Repeat> Timeline::repeats (const Settings& settings) const
{
    constexpr int maxRepeats = 40;
    constexpr float faintestLevel = 0.015f;
    constexpr float levelAtNoMix = 0.25f; // The pattern stays visible however low the mix.
    constexpr float colourLoss = 0.95f;   // Stands for what tone and saturation take from each repeat.
    constexpr float minPingPongGain = 0.0001f;

    // In ping-pong the feedback acts once for each pair.
    const auto gain =
        settings.pingPong ? std::sqrt (std::max (settings.loopGain(), minPingPongGain)) : settings.loopGain();
    // Ping-pong with a loop gain of 0.49 gives 0.7 for each repeat, so two in a row make 0.49
    // again.
    const auto decay = gain * (settings.mode == Mode::digital ? 1.0f : colourLoss);

    std::vector<Repeat> found;
    auto level = std::lerp (levelAtNoMix, 1.0f, settings.mix);

    // Tape with half feedback at full mix gives 1, 0.475, 0.226 and so on; the seventh, at 0.011,
    // is too faint and ends the loop. The count ends it when the repeats barely decay.
    for (int k = 1; k <= maxRepeats && level > faintestLevel; ++k, level *= decay)
        if (const auto ms = static_cast<float> (k) * delayMs; ms <= spanMs)
            found.push_back ({ ms, level, ! settings.pingPong || k % 2 == 1, ! settings.pingPong || k % 2 == 0 });

    return found;
}
} // namespace delay
