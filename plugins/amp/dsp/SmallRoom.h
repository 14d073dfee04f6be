#pragma once

#include "shared/dsp/OnePole.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <vector>

/** The room around the cabinet, which makes the signal stereo: five early reflections a side, and a short tail from a
    feedback delay network of four lines. */
class SmallRoom
{
public:
    /** Amounts run from 0 to 1. */
    void prepare (double sampleRate, float startAmount);
    void reset() noexcept;

    /** Writes the dry signal and its room to the output's one or two channels. */
    void process (const float* dry, juce::AudioBuffer<float>& output, float targetAmount) noexcept;

private:
    static constexpr int numLines = 4, tapsPerSide = 5;

    using TapDelays = std::array<size_t, tapsPerSide>;

    struct Line
    {
        std::vector<float> ring;
        size_t position = 0;
        tsq::OnePole damping;
        float feedback = 0.0f;
    };

    float tap (size_t delaySamples) const noexcept { return feed[(feedPosition - delaySamples) & (feed.size() - 1)]; }
    float earlyReflections (const TapDelays& delays) const noexcept;
    std::array<float, numLines> stepNetwork (float input) noexcept;

    tsq::OnePole lowCut, highCut;
    std::vector<float> feed; // A ring whose length is a power of two.
    size_t feedPosition = 0;
    TapDelays leftDelays {}, rightDelays {};
    std::array<Line, numLines> lines;
    juce::SmoothedValue<float> amount;
};
