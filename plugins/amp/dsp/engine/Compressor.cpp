/*
 * Turns the signal down when it is loud. Two chained detectors measure every sample, computeGain()
 * turns their joint reading into a gain once in 16 samples, and process() glides towards that gain
 * and blends it in by the on/off fade. While the fade is off, only the detectors run and the
 * samples pass unchanged.
 */
#include "plugins/amp/dsp/engine/Compressor.h"

#include "shared/dsp/Numeric.h"
#include "shared/dsp/SoftKnee.h"

#include <algorithm>
#include <cmath>

namespace amp
{
namespace
{
constexpr double attackMs = 0.7, fastReleaseMs = 90.0, slowReleaseMs = 420.0, gainGlideMs = 0.8;
constexpr float slowDetectorWeight = 0.8f;
constexpr float detectorOffsetDb = 4.0f;
constexpr float highestThresholdDb = -20.0f, thresholdRangeDb = 26.0f;
constexpr float highestRatio = 7.0f, kneeDb = 10.0f;
constexpr float unityGainLevelDb = -19.0f; // The make-up gain restores a signal of this level.
constexpr int samplesPerGain = 16;
} // namespace

void Compressor::prepare (double rate) noexcept
{
    fast.setTimesMs (attackMs, fastReleaseMs, rate);
    slow.setTimesMs (fastReleaseMs, slowReleaseMs, rate);
    gain.setTimeMs (gainGlideMs, rate);
    mix.prepare (rate);
}

void Compressor::reset() noexcept
{
    fast.level = slow.level = reductionDb = 0.0f;
    gain.state = targetGain = 1.0f;
    samplesToNextGain = 0;
}

void Compressor::configure (const Controls& controls) noexcept
{
    mix.setTarget (controls.compOn ? 1.0f : 0.0f);
    thresholdDb = highestThresholdDb - thresholdRangeDb * controls.comp;
    // At comp 0 the ratio is 1, so the slope is 0 and neither reduction nor make-up remains. At
    // 0.5 the threshold is -33 dB, the ratio 4 and the slope 0.75.
    slope = 1.0f - 1.0f / std::lerp (1.0f, highestRatio, controls.comp);
    makeUpDb = tsq::softKneeDb (unityGainLevelDb - thresholdDb, kneeDb) * slope;
}

void Compressor::process (float* __restrict samples, int numSamples) noexcept
{
    int i = 0;

    for (; i < numSamples && ! mix.isOff(); ++i)
    {
        const auto share = mix.next();
        detect (samples[i]);

        // The counter is 0 after a reset, so the first processed sample works out a gain at once.
        if (--samplesToNextGain <= 0)
            computeGain();

        samples[i] *= blend (1.0f, gain.lowPass (targetGain), share);
    }

    for (; i < numSamples; ++i) // So that switching on in the middle of a note starts at the right gain.
        detect (samples[i]);
}

void Compressor::detect (float x) noexcept { slow.follow (fast.follow (std::abs (x))); }

void Compressor::computeGain() noexcept
{
    // The slow detector takes over when the fast one falls below 0.8 of it, about 1.9 dB down.
    const auto levelDb = tsq::gainToDb (std::max (slowDetectorWeight * slow.level, fast.level)) + detectorOffsetDb;
    const auto fullReductionDb = tsq::softKneeDb (levelDb - thresholdDb, kneeDb) * slope;

    targetGain = tsq::dbToGain (makeUpDb - fullReductionDb);
    // Only for getReductionDb(): without the make-up gain, and scaled by the fade.
    reductionDb = fullReductionDb * mix.current();
    samplesToNextGain = samplesPerGain;
}
} // namespace amp
