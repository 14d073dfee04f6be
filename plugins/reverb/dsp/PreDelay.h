#pragma once

#include "shared/dsp/SampleRing.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace reverb
{
/** A stereo delay of up to 100 ms whose time glides, read with linear interpolation. */
class PreDelay
{
public:
    /** Starts at the time that was set last. */
    void prepare (double sampleRate);
    void reset() noexcept;

    void setTimeMs (float ms) noexcept { timeMs.setTargetValue (ms); }

    void process (float* left, float* right, int numSamples) noexcept;

private:
    std::array<tsq::SampleRing, 2> rings;
    juce::SmoothedValue<float> timeMs;
    float rate = 44100.0f;
};
} // namespace reverb
