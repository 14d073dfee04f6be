#pragma once

#include "plugins/amp/dsp/cabinet/ResponseSlot.h"

namespace amp
{
/** Convolves a mono signal with the response that was offered last, without latency. */
class CabConvolver
{
public:
    /** Any thread, but not in real time. */
    void offer (const CabResponse& response) { slot.put (response); }

    /** Starts with the response on offer; without one, the signal passes unchanged. */
    void prepare (double sampleRate);
    void reset() noexcept;

    /** Real-time. A new response is made ready in the background, and fades in some blocks later. */
    void process (float* samples, int numSamples) noexcept;

    /** A new response fades in over this very block, sounding as if it had always been there. Allocates. */
    void processOffline (float* samples, int numSamples);

private:
    std::unique_ptr<juce::dsp::Convolution> convolutionFromSlot();
    void run (float* samples, int numSamples) noexcept;
    void remember (const float* samples, int numSamples) noexcept;
    void prime (juce::dsp::Convolution& fresh) const;

    ResponseSlot slot;
    juce::dsp::ConvolutionMessageQueue backgroundThread; // One for all convolutions, or each would start its own.
    std::unique_ptr<juce::dsp::Convolution> convolution;
    double rate = 0.0;

    std::vector<float> history; // A ring of the input, as long as the longest response.
    size_t oldest = 0;
};
} // namespace amp
