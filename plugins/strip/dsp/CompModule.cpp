/*
 * Turns the peak level into a smoothed gain reduction, applies it, and then saturates the result
 * by the Density amount. set() only moves targets, and prepare() makes the ramps jump to them. In
 * process(), compress() advances the shared bypass ramp sample by sample, so the saturation has to
 * read that ramp once before and once after it.
 */
#include "plugins/strip/dsp/CompModule.h"

#include "plugins/strip/dsp/Detector.h"
#include "shared/dsp/Numeric.h"
#include "shared/dsp/OnePole.h"
#include "shared/dsp/SoftKnee.h"

namespace
{
constexpr double glideSeconds = 0.03;
constexpr float kneeDb = 6.0f;
constexpr float negligibleDb = 1.0e-6f;

// At amount 0 drive and gain are both 1. At 0.5 the drive is 3.5 and the gain 3.5 to the power of
// -0.6, about 0.47.
tsq::ColourStage::Shaper shaperFor (float amount) noexcept
{
    constexpr float fullExtraDrive = 5.0f;
    constexpr float evenHarmonicsBias = 0.12f;
    constexpr float makeupExponent = -0.6f; // Only part of the drive is taken back, as loud passages are flattened.

    const auto drive = 1.0f + fullExtraDrive * amount;
    return { .drive = drive, .bias = evenHarmonicsBias, .gain = std::pow (drive, makeupExponent) };
}
} // namespace

void CompModule::set (const Settings& settings) noexcept
{
    thresholdDb.setTargetValue (settings.thresholdDb);
    density.setTargetValue (settings.density);
    // A ratio below 1 would make the slope in compress() negative, and 0 would divide by zero.
    ratio = std::max (settings.ratio, 1.0f);
    attackMs = settings.attackMs;
    releaseMs = settings.releaseMs;
}

void CompModule::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    active.reset (sampleRate, bypassSeconds);
    thresholdDb.reset (sampleRate, glideSeconds);
    density.reset (sampleRate, glideSeconds);
    colour.prepare (sampleRate, static_cast<int> (spec.maximumBlockSize), static_cast<int> (spec.numChannels));
    reset();
}

void CompModule::reset() noexcept
{
    envelope = 0.0;
    colour.reset();
}

void CompModule::process (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>* sidechain) noexcept
{
    // Read before compress() moves the bypass ramp on, as this is the amount at the start of the
    // block.
    const auto amountStart = active.getCurrentValue() * density.getCurrentValue();
    compress (buffer, sidechain);
    const auto amountEnd = active.getCurrentValue() * density.skip (buffer.getNumSamples());

    // One shaper serves the whole block, set for the larger end of the ramp.
    colour.process (buffer, amountStart, amountEnd, shaperFor (std::max (amountStart, amountEnd)));
}

void CompModule::compress (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>* sidechain) noexcept
{
    const strip::Detector detector (buffer, sidechain);
    const auto attackWeight = tsq::onePoleWeightForMs (attackMs, sampleRate);
    const auto releaseWeight = tsq::onePoleWeightForMs (releaseMs, sampleRate);
    // The share of the overshoot to remove: a ratio of 4 gives 0.75, so 12 dB over the threshold,
    // well past the knee, calls for 9 dB.
    const auto slope = 1.0f - 1.0f / ratio;

    // Up to this level no logarithm is needed, wherever the threshold's ramp may be.
    const auto belowKnee =
        tsq::dbToGain (std::min (thresholdDb.getCurrentValue(), thresholdDb.getTargetValue()) - kneeDb / 2.0f);

    auto* const* channels = buffer.getArrayOfWritePointers();
    auto largestReductionDb = 0.0f;

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const auto level = detector.peakAt (i);
        const auto thresholdNowDb = thresholdDb.getNextValue();
        // The knee starts 3 dB under the threshold, at -23 dB for a threshold of -20.
        const double targetDb =
            level > belowKnee ? slope * tsq::softKneeDb (tsq::gainToDb (level) - thresholdNowDb, kneeDb) : 0.0f;
        // The envelope holds a reduction, so a rising target is the attack and a falling one the
        // release.
        envelope += (targetDb - envelope) * (targetDb > envelope ? attackWeight : releaseWeight);

        // Bypass scales the reduction after the envelope, which goes on following the signal and
        // is ready when the module returns.
        const auto reductionDb = static_cast<float> (envelope) * active.getNextValue();
        const auto gain = reductionDb > negligibleDb ? tsq::dbToGain (-reductionDb) : 1.0f;

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            channels[channel][i] *= gain;

        largestReductionDb = std::max (largestReductionDb, reductionDb);
    }

    gainReductionDb = largestReductionDb;
}
