#pragma once

#include "shared/dsp/SlidingMax.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace comp
{
/** The level of the key's louder channel, as a peak or as an average. Either way a sine reads as its peak. */
class Detector
{
public:
    struct Settings
    {
        float rmsMs = 0.0f;     // 0 for peaks.
        bool lookahead = false; // Holds each peak until the delayed audio has reached it.
    };

    void prepare (double newSampleRate, int lookaheadSamples);
    void reset() noexcept;

    void setSettings (const Settings& newSettings) noexcept { settings = newSettings; }

    /** Writes one level for each frame of the two-channel key. */
    void process (const juce::AudioBuffer<float>& key, float* levelsDb) noexcept;

private:
    Settings settings;
    double sampleRate = 44100.0;
    tsq::SlidingMax lookaheadMax;
    double meanSquare = 0.0;
};
} // namespace comp
