/*
 * Turns the compressed block into the output: makeup and trim, then saturation, then crossfades
 * towards the dry signal and the key. setSettings aims the ramps, which glide during process,
 * while the shaper and the automatic gain switch change at once. The dry signal and the key pass
 * through delays as long as the colour stage's latency, so that all three meet in time; prepare
 * sets those lengths and must come first.
 */
#include "plugins/comp/dsp/OutputStage.h"

#include "shared/dsp/Numeric.h"

namespace comp
{
namespace
{
constexpr double glideSeconds = 0.03, saturationGlideSeconds = 0.05;

/** Scaled to a slope of 1 at rest, so that quiet signals pass unchanged and only distortion is added. */
tsq::ColourStage::Shaper shaperOf (const CompStyle& style) noexcept
{
    // The derivative of tanh (drive * x + bias) at x = 0. A drive of 2 with no bias gives 2, hence
    // a gain of 0.5; the drive must not be 0, which would divide by zero.
    const auto slopeAtRest = (1.0f - juce::square (std::tanh (style.satBias))) * style.satDrive;
    return { .drive = style.satDrive, .bias = style.satBias, .gain = 1.0f / slopeAtRest };
}

void blendIn (juce::AudioBuffer<float>& block, const juce::AudioBuffer<float>& other,
              juce::SmoothedValue<float>& share) noexcept
{
    // Only a share at rest on zero may skip. One still gliding there has a fade-out to finish.
    if (! share.isSmoothing() && share.getTargetValue() == 0.0f)
        return;

    auto* const* channels = block.getArrayOfWritePointers();

    for (int i = 0; i < block.getNumSamples(); ++i)
    {
        // Drawn once for each sample, outside the channel loop, so that the channels share one
        // weight and the glide keeps its length.
        const auto weight = share.getNextValue();

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            channels[channel][i] += weight * (other.getSample (channel, i) - channels[channel][i]);
    }
}
} // namespace

void OutputStage::prepare (double sampleRate, int maxBlock, int numChannels)
{
    for (auto* ramp : { &trim, &dryShare, &keyShare })
        ramp->reset (sampleRate, glideSeconds);

    saturationAmount.reset (sampleRate, saturationGlideSeconds);
    matcher.prepare (sampleRate);
    colour.prepare (sampleRate, maxBlock, numChannels);
    dryDelay.prepare (numChannels, getLatencySamples());
    keyDelay.prepare (numChannels, getLatencySamples());
}

void OutputStage::reset() noexcept
{
    matcher.reset();
    colour.reset();
    dryDelay.clear();
    keyDelay.clear();
}

void OutputStage::setSettings (const Settings& settings) noexcept
{
    autoGain = settings.autoGain;
    shaper = shaperOf (settings.style);
    trim.setTargetValue (tsq::dbToGain (settings.trimDb));
    saturationAmount.setTargetValue (settings.style.satAmount);
    // A mix of 70 % leaves a dry share of 0.3.
    dryShare.setTargetValue (1.0f - settings.mixPercent / 100.0f);
    keyShare.setTargetValue (settings.keyListen ? 1.0f : 0.0f);
}

void OutputStage::process (juce::AudioBuffer<float>& block, juce::AudioBuffer<float>& dry,
                           juce::AudioBuffer<float>& key) noexcept
{
    // Measures the dry signal before dryDelay shifts it, while it is still in time with the block.
    applyMakeup (block, dry);
    trim.applyGain (block, block.getNumSamples());
    saturate (block);

    // Both delays run even at a share of zero, so that a fade-in finds the recent past in them.
    dryDelay.process (dry);
    keyDelay.process (key);
    blendIn (block, dry, dryShare);
    // Last, so that at full share the key replaces the whole mix.
    blendIn (block, key, keyShare);
}

void OutputStage::applyMakeup (juce::AudioBuffer<float>& block, const juce::AudioBuffer<float>& dry) noexcept
{
    // Measures while automatic gain is off too, so that it has seconds of music to go by when it is switched on.
    matcher.update (matcher.measure (matcher.reference, dry), matcher.measure (matcher.processed, block),
                    block.getNumSamples());
    matcher.applyMakeup (block, autoGain ? matcher.matchGainDb() : 0.0f);
}

void OutputStage::saturate (juce::AudioBuffer<float>& block) noexcept
{
    // Read before skip, which moves the ramp on to its value at the end of the block.
    const auto amountStart = saturationAmount.getCurrentValue();
    colour.process (block, amountStart, saturationAmount.skip (block.getNumSamples()), shaper);
}
} // namespace comp
