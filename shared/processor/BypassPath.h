#pragma once

#include "shared/dsp/IntegerDelay.h"

namespace tsq
{
/** Keeps the input, delayed by the plug-in's latency, and crossfades to it while the plug-in is bypassed. */
class BypassPath
{
public:
    /** Starts in the given state, without a fade. */
    void prepare (double sampleRate, int maxBlock, int numChannels, int latencySamples, bool isBypassed);

    /** Zero until prepared. */
    int getNumChannels() const noexcept { return dryBuffer.getNumChannels(); }

    /** Takes a block of input and returns a view of the dry signal that lines up with that block's output. */
    juce::AudioBuffer<float> push (const juce::AudioBuffer<float>& input) noexcept;

    void mix (juce::AudioBuffer<float>& wet, const juce::AudioBuffer<float>& dry, bool isBypassed) noexcept;

private:
    static constexpr double fadeSeconds = 0.02;

    juce::AudioBuffer<float> dryBuffer;
    IntegerDelay dryDelay;
    juce::SmoothedValue<float> bypassRamp; // The processed signal's share.
};
} // namespace tsq
