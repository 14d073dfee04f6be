/*
 * Filters for presence and depth, applies the master gain, then clips the result through either a
 * push-pull tube pair or a fixed limiter. The tube path is a feedback loop: the current drawn by
 * one sample pulls down the supply and shifts the bias that later samples meet. prepare must come
 * before configure, whose filters use the stored rate. A block may not be longer than the size
 * given to prepare, because supplyPerSample is scratch space of that length.
 */
#include "plugins/amp/dsp/engine/PowerAmp.h"

#include "plugins/amp/dsp/engine/Voicing.h"
#include "shared/dsp/Numeric.h"

#include <algorithm>
#include <cmath>

namespace amp
{
namespace
{
constexpr double leastPresenceDb = -3.0, mostPresenceDb = 9.0;
constexpr double mostDepthDb = 10.0, depthQ = 0.8;
constexpr float leastMasterDb = -26.0f, mostMasterDb = 14.0f;
constexpr double sagMs = 45.0, biasShiftMs = 70.0;
constexpr float restingWorkingPoint = 0.3f, fullBiasShift = 0.22f;
constexpr float solidStateDrive = 0.7f;

// The supply takes thousands of samples to move. Holding its effect for a few frees each from waiting on the last.
constexpr int samplesPerWorkingPoint = 4;
} // namespace

void PowerAmp::prepare (double newRate, int maxSamples)
{
    rate = newRate;
    supplyPerSample.resize (static_cast<size_t> (maxSamples));
    supplyLevel.setTimeMs (sagMs, rate);
    supplyBias.setTimeMs (biasShiftMs, rate);
}

void PowerAmp::reset() noexcept
{
    tone.reset();
    supplyLevel.state = 1.0f;
    supplyBias.reset();
    // The next tube sample counts down to -1 and so recomputes the gain and working point from the
    // restored state.
    samplesToNextWorkingPoint = 0;
}

void PowerAmp::configure (Model model, const Controls& controls) noexcept
{
    const auto& voicing = voicingOf (model);
    // Flat at a presence of 0.25: -3 + 0.25 * 12 = 0 dB.
    const auto presenceDb = std::lerp (leastPresenceDb, mostPresenceDb, controls.presence);
    auto& [presence, depth] = tone.sections;

    presence.coeffs = tsq::BiquadCoeffs::highShelf (voicing.speaker.presenceHz, shelfQ, presenceDb, rate);
    depth.coeffs = tsq::BiquadCoeffs::peak (voicing.speaker.depthHz, depthQ, mostDepthDb * controls.depth, rate);
    masterGain = tsq::dbToGain (std::lerp (leastMasterDb, mostMasterDb, controls.master));
    sagScale = controls.sag * voicing.fullSag;
    isSolidState = voicing.isSolidState;
}

void PowerAmp::updateWorkingPoint() noexcept
{
    supplyGain = supplyLevel.state * std::sqrt (supplyLevel.state); // The three-halves power law.
    // Falls from 0.3 at rest to 0.08 at full shift, which leaves both tubes less idle current
    // around zero.
    workingPoint = restingWorkingPoint - fullBiasShift * supplyBias.state;
    samplesToNextWorkingPoint = samplesPerWorkingPoint;
}

void PowerAmp::pushPull (float* __restrict samples, float* __restrict ceilings, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        if (--samplesToNextWorkingPoint <= 0)
            updateWorkingPoint();

        const auto drive = samples[i] * supplyGain;
        const auto push = tubeCurrent (workingPoint + drive);
        const auto pull = tubeCurrent (workingPoint - drive);
        // Without drive the two currents are equal and cancel, so silence stays silent.
        samples[i] = push - pull;
        ceilings[i] = supplyLevel.state;

        // The cap on the mean current keeps the supply's target from falling below 1 - sagScale.
        supplyLevel.lowPass (1.0f - std::min (1.0f, (push + pull) * 0.5f) * sagScale);
        supplyBias.lowPass (std::clamp (std::abs (drive) - 1.0f, 0.0f, 1.0f));
    }

    for (int i = 0; i < numSamples; ++i) // Apart, so that it vectorises.
        samples[i] = softClip<3> (samples[i], ceilings[i]);
}

void PowerAmp::process (float* __restrict samples, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        samples[i] = tone.process (samples[i]) * masterGain;

    if (! isSolidState)
        return pushPull (samples, supplyPerSample.data(), numSamples);

    for (int i = 0; i < numSamples; ++i)
        samples[i] = softClip<6> (solidStateDrive * samples[i], 1.0f);
}
} // namespace amp
