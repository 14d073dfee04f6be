/*
 * Follows the noted peaks with a decaying envelope, converts its level to a wanted reduction and
 * moves the real one towards that, once per step. The weights depend on the step rate, so
 * prepare() has to come before the first step.
 */
#include "plugins/eq/dsp/BandDynamics.h"

#include "shared/dsp/Numeric.h"
#include "shared/dsp/OnePole.h"
#include "shared/dsp/SoftKnee.h"

#include <utility>

namespace eq
{
namespace
{
constexpr double envelopeDecayMs = 12.0; // Bridges the gaps between a waveform's peaks.
constexpr float kneeDb = 4.0f;
constexpr float minTimeMs = 0.001f;
constexpr double negligibleDb = 0.001;
} // namespace

void BandDynamics::prepare (double newStepsPerSecond) noexcept
{
    stepsPerSecond = newStepsPerSecond;
    envelopeDecay = 1.0 - tsq::onePoleWeightForMs (envelopeDecayMs, stepsPerSecond);
    updateWeights();
    reset();
}

void BandDynamics::reset() noexcept { chunkPeak = envelope = grDb = 0.0; }

void BandDynamics::setSettings (const DynamicsSettings& newSettings) noexcept
{
    if (std::exchange (settings, newSettings) != newSettings)
        updateWeights();
}

void BandDynamics::updateWeights() noexcept
{
    attackWeight = tsq::onePoleWeightForMs (std::max (settings.attackMs, minTimeMs), stepsPerSecond);
    releaseWeight = tsq::onePoleWeightForMs (std::max (settings.releaseMs, minTimeMs), stepsPerSecond);
}

void BandDynamics::step (bool isListening) noexcept
{
    // Rises to a new peak at once and falls gradually. Clearing it while not listening keeps an
    // old level from acting later.
    envelope = isListening ? std::max (envelope * envelopeDecay, chunkPeak) : 0.0;
    chunkPeak = 0.0;

    const auto targetDb = isListening ? wantedDb() : 0.0;
    const auto isAttacking = targetDb > grDb;
    grDb += (targetDb - grDb) * (isAttacking ? attackWeight : releaseWeight);

    // A release only ever approaches zero, so the last trace is cut off to end at exactly none.
    if (! isAttacking && grDb < negligibleDb) // A slow attack starts with steps smaller than this.
        grDb = 0.0;
}

double BandDynamics::wantedDb() const noexcept
{
    // With a threshold of -24 dB and a range of 6, a level of -14 dB is 10 dB over and is held to
    // 6.
    const auto overDb = tsq::gainToDb (static_cast<float> (envelope)) - settings.thresholdDb;
    return std::min (tsq::softKneeDb (overDb, kneeDb), settings.rangeDb);
}
} // namespace eq
