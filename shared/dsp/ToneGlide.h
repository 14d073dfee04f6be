#pragma once

#include "shared/dsp/CutoffLimit.h"
#include "shared/dsp/OnePole.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace tsq
{
/** The weight of a one-pole whose corner is kept clear of half the sample rate. */
inline float toneWeightForHz (double hz, double rate) noexcept
{
    return static_cast<float> (onePoleWeightForHz (std::min (hz, maxCutoffRatio * rate), rate));
}

/** Moves the corner of a tone filter in a straight line, in steps that do not depend on the host's block size. */
class ToneGlide
{
public:
    void prepare (double newSampleRate, double glideSeconds) noexcept
    {
        sampleRate = newSampleRate;
        cornerHz.reset (sampleRate, glideSeconds);
    }

    void jumpTo (float hz) noexcept
    {
        cornerHz.setCurrentAndTargetValue (hz);
        samplesToStep = 0;
    }

    void glideTo (float hz) noexcept { cornerHz.setTargetValue (hz); }

    /** Once a sample. */
    float nextWeight() noexcept
    {
        if (--samplesToStep < 0)
        {
            weight = toneWeightForHz (cornerHz.getCurrentValue(), sampleRate);
            cornerHz.skip (stepSamples);
            samplesToStep = stepSamples - 1;
        }

        return weight;
    }

private:
    static constexpr int stepSamples = 16;

    juce::SmoothedValue<float> cornerHz;
    double sampleRate = 44100.0;
    float weight = 1.0f;
    int samplesToStep = 0;
};
} // namespace tsq
