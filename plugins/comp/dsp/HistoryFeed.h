#pragma once

#include "shared/dsp/DisplayQueue.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** The extremes of ten milliseconds. */
struct HistoryPoint
{
    float inPeak = 0.0f;  // Linear.
    float outPeak = 0.0f; // Linear, straight after the gain reduction.
    float grDb = 0.0f;    // 0 or less.
};

namespace comp
{
/** Carries finite history points from the audio thread to the editor. While nobody reads, new points are dropped. */
class HistoryFeed
{
public:
    void prepare (double sampleRate);

    /** Forgets the unfinished point, but not the queue: that is the reader's. */
    void reset() noexcept;

    /** On the audio thread: a block before and after the gain reduction, and that gain for each sample. */
    void push (const juce::AudioBuffer<float>& input, const juce::AudioBuffer<float>& output,
               const float* gainsDb) noexcept;

    /** On one other thread: hands over every waiting point, oldest first. */
    template <typename Take>
    void drain (Take take)
    {
        historyFifo.drain (take);
    }

private:
    static constexpr int capacity = 512;

    void publish() noexcept;

    tsq::DisplayQueue<HistoryPoint, capacity> historyFifo;
    HistoryPoint pending;
    int pendingSamples = 0;
    int periodSamples = 480;
};
} // namespace comp
