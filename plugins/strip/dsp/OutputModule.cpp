/*
 * Applies the signed output gain and then the limiter, and stores the peak and the reduction for
 * the meters. The limiter's amount is the product of the bypass ramp and its own on-off ramp,
 * taken at both ends of the block.
 */
#include "plugins/strip/dsp/OutputModule.h"

#include "shared/dsp/Numeric.h"

namespace
{
constexpr double glideSeconds = 0.02;
} // namespace

void OutputModule::set (const Settings& settings) noexcept
{
    gain.setTargetValue (tsq::dbToGain (settings.gainDb) * (settings.isInverted ? -1.0f : 1.0f));
    limiterShare.setTargetValue (settings.isLimiting ? 1.0f : 0.0f);
}

void OutputModule::prepare (const juce::dsp::ProcessSpec& spec)
{
    active.reset (spec.sampleRate, bypassSeconds);
    gain.reset (spec.sampleRate, glideSeconds);
    limiterShare.reset (spec.sampleRate, glideSeconds);
    limiter.prepare (spec);
}

void OutputModule::process (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>*) noexcept
{
    // Read first, because applyGain() moves the bypass ramp on.
    const auto amountStart = active.getCurrentValue() * limiterShare.getCurrentValue();
    applyGain (buffer);
    const auto amountEnd = active.getCurrentValue() * limiterShare.skip (buffer.getNumSamples());

    const auto largestReduction = limiter.process (buffer, amountStart, amountEnd);
    // The limiter reports the part of the gain removed: 0.5 shows as about 6 dB.
    limiterReductionDb = -tsq::gainToDb (1.0f - largestReduction);
    peakDb = tsq::gainToDb (buffer.getMagnitude (0, buffer.getNumSamples()));
}

void OutputModule::applyGain (juce::AudioBuffer<float>& buffer) noexcept
{
    // With both ramps at rest one gain fits the whole block, and there is nothing to advance.
    if (! gain.isSmoothing() && ! active.isSmoothing())
    {
        buffer.applyGain (fadedGain (gain.getTargetValue(), active.getTargetValue()));
        return;
    }

    for (int i = 0; i < buffer.getNumSamples(); ++i)
        buffer.applyGain (i, 1, fadedGain (gain.getNextValue(), active.getNextValue()));
}
