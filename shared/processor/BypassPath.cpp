/*
 * Keeps a delayed copy of the input and fades between it and the processed signal. Each block goes
 * through push before it is processed in place, then through mix with the view that push returned.
 * push is needed for blocks that are not bypassed too, or the delay would hold old input when a
 * bypass begins.
 */
#include "shared/processor/BypassPath.h"

namespace tsq
{
void BypassPath::prepare (double sampleRate, int maxBlock, int numChannels, int latencySamples, bool isBypassed)
{
    bypassRamp.reset (sampleRate, fadeSeconds);
    bypassRamp.setCurrentAndTargetValue (isBypassed ? 0.0f : 1.0f);
    dryBuffer.setSize (numChannels, maxBlock);
    dryDelay.prepare (numChannels, latencySamples);
}

juce::AudioBuffer<float> BypassPath::push (const juce::AudioBuffer<float>& input) noexcept
{
    // This view uses dryBuffer's memory, so the next push overwrites it, and a block may not be
    // longer than maxBlock.
    juce::AudioBuffer<float> dry (dryBuffer.getArrayOfWritePointers(),
                                  std::min (dryBuffer.getNumChannels(), input.getNumChannels()), input.getNumSamples());

    for (int channel = 0; channel < dry.getNumChannels(); ++channel)
        dry.copyFrom (channel, 0, input.getReadPointer (channel), dry.getNumSamples());

    dryDelay.process (dry);
    return dry;
}

void BypassPath::mix (juce::AudioBuffer<float>& wet, const juce::AudioBuffer<float>& dry, bool isBypassed) noexcept
{
    bypassRamp.setTargetValue (isBypassed ? 0.0f : 1.0f);

    // With the ramp at rest, wet is either left as it is or replaced by dry.
    if (! bypassRamp.isSmoothing())
    {
        if (isBypassed)
            for (int channel = 0; channel < dry.getNumChannels(); ++channel)
                wet.copyFrom (channel, 0, dry.getReadPointer (channel), dry.getNumSamples());

        return;
    }

    auto* const* out = wet.getArrayOfWritePointers();

    for (int i = 0; i < dry.getNumSamples(); ++i)
    {
        // Taken once per sample, outside the channel loop, so that all channels fade together and
        // the fade keeps its length.
        const auto share = bypassRamp.getNextValue();

        for (int channel = 0; channel < dry.getNumChannels(); ++channel)
            out[channel][i] = dry.getSample (channel, i) * (1.0f - share) + out[channel][i] * share;
    }
}
} // namespace tsq
