#pragma once

#include "plugins/amp/dsp/cabinet/CabResponse.h"

#include <juce_dsp/juce_dsp.h>

namespace amp
{
/** Carries the latest response to the audio thread, since JUCE's convolution may only be loaded by the thread that
    runs it. */
class ResponseSlot
{
public:
    /** Replaces a response that is still waiting. Not for real time. */
    void put (const CabResponse& response)
    {
        juce::AudioBuffer<float> fresh (1, static_cast<int> (response.taps.size()));
        fresh.copyFrom (0, 0, response.taps.data(), fresh.getNumSamples());

        const juce::SpinLock::ScopedLockType held (lock);
        std::swap (taps, fresh);
        rate = response.rate;
        full = true;
    }

    bool isFull() const noexcept { return full; }

    /** Real-time: gives up if the slot is being filled. */
    void tryLoadInto (juce::dsp::Convolution& convolution) noexcept
    {
        if (const juce::SpinLock::ScopedTryLockType attempt (lock); attempt.isLocked())
            handOver (convolution);
    }

    void loadInto (juce::dsp::Convolution& convolution)
    {
        const juce::SpinLock::ScopedLockType held (lock);
        handOver (convolution);
    }

private:
    // The buffer is moved, so it is the convolution's background thread that frees it.
    void handOver (juce::dsp::Convolution& convolution) noexcept
    {
        using Convolution = juce::dsp::Convolution;

        if (full.exchange (false))
            convolution.loadImpulseResponse (std::move (taps), rate, Convolution::Stereo::no, Convolution::Trim::no,
                                             Convolution::Normalise::no);
    }

    juce::SpinLock lock;
    juce::AudioBuffer<float> taps;
    double rate = 0.0;
    std::atomic<bool> full { false };
};
} // namespace amp
