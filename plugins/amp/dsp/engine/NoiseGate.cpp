/*
 * Follows the signal's peaks, maps their level to a gain between 0 and 1 and smooths that gain
 * before applying it. When the gate is off the target is simply 1, so switching it off opens it
 * gradually.
 */
#include "plugins/amp/dsp/engine/NoiseGate.h"

#include "shared/dsp/Numeric.h"

#include <algorithm>
#include <cmath>

namespace amp
{
namespace
{
constexpr float onAboveDb = Controls::gateOffDb + 1.0f;
constexpr float openLevelPerThreshold = 0.6f;
constexpr float attackMs = 0.8f;
constexpr float longestDetectorReleaseMs = 22.0f;

/** The level is relative to the lowest at which the gate is fully open. A gate never amplifies. */
float targetGain (float level) noexcept
{
    constexpr float shutAt = 0.25f;
    // A level of 0.8 gives 0.41 to the fourth power and a gain of 0.21. The gain reaches 0 at
    // about 0.71.
    const auto square = level * level;
    return std::clamp ((square * square - shutAt) / (1.0f - shutAt), 0.0f, 1.0f);
}
} // namespace

void NoiseGate::reset() noexcept
{
    envelope = 0.0f;
    gain.level = 1.0f;
}

void NoiseGate::configure (const Controls& controls) noexcept
{
    isOn = controls.gateDb > onAboveDb;
    // A threshold of -40 dB is 0.01, so the gate is fully open from 0.006 upwards.
    perOpenLevel = 1.0f / (openLevelPerThreshold * tsq::dbToGain (controls.gateDb));

    // The follower picks the right step only if its release is no faster than its attack.
    const auto releaseMs = std::max (controls.gateReleaseMs, attackMs);
    gain.setTimesMs (attackMs, releaseMs, rate);
    detectorRelease =
        static_cast<float> (tsq::onePoleWeightForMs (std::min (releaseMs, longestDetectorReleaseMs), rate));
}

void NoiseGate::process (float* __restrict samples, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto magnitude = std::abs (samples[i]);
        envelope = std::max (magnitude, envelope + (magnitude - envelope) * detectorRelease);
        samples[i] *= gain.follow (isOn ? targetGain (envelope * perOpenLevel) : 1.0f);
    }
}
} // namespace amp
