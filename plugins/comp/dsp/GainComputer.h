#pragma once

#include "plugins/comp/dsp/CompStyle.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace comp
{
/** Turns levels into gain reduction: a soft-knee curve, then attack and release in the decibel domain. */
class GainComputer
{
public:
    struct Settings
    {
        CompStyle style = CompStyle::get (CompStyle::punch);
        float compressionPercent = 0.0f;
        float attackPercent = 0.0f, releasePercent = 0.0f;
        bool autoRelease = false;
    };

    void prepare (double newSampleRate);
    void reset() noexcept;

    void setSettings (const Settings& newSettings) noexcept;

    /** Replaces each level with the gain for that sample: 0 dB or less. */
    void process (std::span<float> decibels) noexcept;

private:
    /** The shares of the remaining distance that one sample covers. */
    struct Weights
    {
        double attack = 0.0, release = 0.0, fastRelease = 0.0, densityRise = 0.0, densityFall = 0.0;
    };

    Weights weightsNow() const noexcept;
    double releaseWeight (const Weights& weights) const noexcept;
    void follow (double targetDb, const Weights& weights) noexcept;

    Settings settings;
    double sampleRate = 44100.0;
    juce::SmoothedValue<float> compressionPercent;

    // In double: in float, the steps of a long release at a high rate are lost in rounding, and it stalls.
    double envelopeDb = 0.0;
    double attackPeakDb = 0.0; // Where the latest attack ended.
    double density = 0.0;      // 0 to 1: how hard and how long the compressor has been working.
};
} // namespace comp
