/*
 * Measures the key's level in decibels, sample by sample. The first loop takes the louder channel,
 * optionally holds its peak, and smooths its square; the second turns the result into decibels.
 * The smoothed square carries over from block to block until reset.
 */
#include "plugins/comp/dsp/Detector.h"

#include "shared/dsp/Numeric.h"
#include "shared/dsp/OnePole.h"

namespace comp
{
namespace
{
// A sine with a peak of 1 has a mean square of 0.5, or -3.01 dB; adding this brings it back to 0
// dB.
constexpr float sineCrestDb = 3.01f;
constexpr float floorDb = -100.0f;
constexpr double silentPower = 1.0e-12; // Keeps the logarithm finite.
} // namespace

void Detector::prepare (double newSampleRate, int lookaheadSamples)
{
    sampleRate = newSampleRate;
    lookaheadMax.prepare (lookaheadSamples);
    reset();
}

void Detector::reset() noexcept
{
    lookaheadMax.reset();
    meanSquare = 0.0;
}

void Detector::process (const juce::AudioBuffer<float>& key, float* levelsDb) noexcept
{
    const auto averages = settings.rmsMs > 0.0f;
    // A weight of 1 replaces the mean with the newest square, which makes this a peak detector.
    const auto weight = averages ? tsq::onePoleWeightForMs (settings.rmsMs, sampleRate) : 1.0;
    const auto offsetDb = averages ? sineCrestDb : 0.0f;
    const auto *left = key.getReadPointer (0), *right = key.getReadPointer (1);
    const auto numSamples = key.getNumSamples();

    for (int i = 0; i < numSamples; ++i)
    {
        const auto peak = std::max (std::abs (left[i]), std::abs (right[i]));
        // Pushed even with look-ahead off, so that switching it on finds recent peaks in the
        // queue.
        const auto held = lookaheadMax.push (peak);

        meanSquare += (juce::square<double> (settings.lookahead ? held : peak) - meanSquare) * weight;
        // Holds power until the loop below converts it: a peak of 0.5 is stored as 0.25 and
        // becomes -6.02 dB.
        levelsDb[i] = static_cast<float> (meanSquare + silentPower);
    }

    for (int i = 0; i < numSamples; ++i) // Apart, so that the queue's branches do not stall the logarithms.
        levelsDb[i] = std::max (0.5f * tsq::dbPerNeper * std::log (levelsDb[i]) + offsetDb, floorDb);
}
} // namespace comp
