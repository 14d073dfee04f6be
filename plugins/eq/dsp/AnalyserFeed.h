#pragma once

#include "shared/dsp/DisplayQueue.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace eq
{
/** One sample of the input and of the output, each mixed to mono. Not necessarily finite. */
struct AnalyserPair
{
    float pre = 0.0f, post = 0.0f;
};

/** Carries samples from the audio thread to the editor. While nobody reads, new ones are dropped. */
class AnalyserFeed
{
public:
    // On the audio thread, with the same block before and after it is processed. The second publishes both.
    void pushInput (const juce::AudioBuffer<float>& block) noexcept;
    void pushOutput (const juce::AudioBuffer<float>& block) noexcept;

    /** On one other thread: hands over every waiting pair, oldest first, and returns their number. */
    template <typename Take>
    int drain (Take take)
    {
        return analyserFifo.drain (take);
    }

private:
    static constexpr int capacity = 16384;

    void fillReserved (const juce::AudioBuffer<float>& block, float AnalyserPair::*member) noexcept;

    tsq::DisplayQueue<AnalyserPair, capacity> analyserFifo;
    int numReserved = 0;
};
} // namespace eq
