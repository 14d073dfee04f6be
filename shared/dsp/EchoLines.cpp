/*
 * Prepares the pair of delay lines and turns a time in milliseconds into the target, in samples,
 * that both read methods of the class follow. Because the target is stored at the current rate,
 * prepare has to come before setTimeMs.
 */
#include "shared/dsp/EchoLines.h"

#include "shared/dsp/OnePole.h"

namespace tsq
{
namespace
{
constexpr double capacitySeconds = 6.5; // The longest time, and room for the read point to waver around it.

constexpr double glideMs = 90.0; // Each of the two stages.
constexpr double crossfadeSeconds = 0.045;
constexpr double wowHz = 0.9, flutterHz = 6.3, flutterDepthMs = 0.02;
} // namespace

void EchoLines::prepare (double newSampleRate, double wowDepthMs)
{
    sampleRate = newSampleRate;

    for (auto& line : lines)
        line.prepare (capacitySeconds * sampleRate);

    glideWeight = onePoleWeightForMs (glideMs, sampleRate);
    fadeStep = static_cast<float> (1.0 / (crossfadeSeconds * sampleRate));

    wow = flutter = {}; // From the same phase every time, so that two bounces are alike.
    wow.setFrequency (wowHz, sampleRate);
    flutter.setFrequency (flutterHz, sampleRate);
    wowDepth = wowDepthMs * sampleRate / 1000.0;
    flutterDepth = flutterDepthMs * sampleRate / 1000.0;

    reset();
}

void EchoLines::reset() noexcept
{
    for (auto& line : lines)
        line.reset();

    currentDelay = 0.0;
    crossfading = false;
}

void EchoLines::setTimeMs (float ms) noexcept
{
    targetDelay = static_cast<double> (std::clamp (ms, minTimeMs, maxTimeMs)) * sampleRate / 1000.0;

    // A current delay of 0 marks the state after a reset, since the clamp holds a target at 1 ms
    // or more. Both glide stages jump together, or the second would be drawn towards the first
    // one's old value.
    if (! (currentDelay > 0.0))
        currentDelay = glideStage = targetDelay;
}

EchoLines::Frame EchoLines::fadeTowardsNextTap (Frame oldTap, Offsets offsets) noexcept
{
    fadePos = std::min (fadePos + fadeStep, 1.0f);
    const auto share = fadePos * fadePos * (3.0f - 2.0f * fadePos);
    const auto newTap = readAt (nextDelay, offsets);

    // The share is now 1, so this sample is the new tap alone and the handover makes no step.
    if (fadePos >= 1.0f)
    {
        currentDelay = nextDelay;
        crossfading = false;
    }

    return { oldTap[0] + share * (newTap[0] - oldTap[0]), oldTap[1] + share * (newTap[1] - oldTap[1]) };
}

double audibleRepeats (double loopGain) noexcept
{
    constexpr double inaudibleGain = 0.001;
    // A gain of 0.5 gives 1 + 6.91 / 0.69, about 11 echoes.
    return loopGain > inaudibleGain ? 1.0 + std::log (inaudibleGain) / std::log (loopGain) : 1.0;
}
} // namespace tsq
