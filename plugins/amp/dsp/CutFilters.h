#pragma once

#include "shared/dsp/Biquad.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

/** The de-fizz dip, then a low cut and a high cut, both fourth-order Butterworth. A cut that is off runs on unheard,
    so that it fades in without a transient. */
class CutFilters
{
public:
    struct Settings
    {
        bool lowOn = false, highOn = false;
        float lowHz = 120.0f, highHz = 6000.0f;
        float fizz = 0.0f; // From 0 to 1.

        bool operator== (const Settings&) const = default;
    };

    /** The response of the analogue prototypes, for drawing: it is the same at every sample rate. */
    static float prototypeDbAt (const Settings& settings, double hz) noexcept;

    /** Starts at these settings, without a glide. */
    void prepare (double newSampleRate, const Settings& settings);
    void reset() noexcept;

    /** In place, on one or two channels. */
    void process (juce::AudioBuffer<float>& buffer, const Settings& settings) noexcept;

private:
    static constexpr int maxChannels = 2;

    struct Cut
    {
        void aimAt (bool isOn, float maxStep) noexcept;
        double process (int channel, double x) noexcept;

        float hz = 0.0f;
        float mix = 0.0f, mixStep = 0.0f;
        std::array<tsq::BiquadCoeffs, 2> sections;
        std::array<std::array<tsq::BiquadState, 2>, maxChannels> states;
    };

    void update (const Settings& settings) noexcept;
    bool glide (float& value, float target) const noexcept;
    void design() noexcept;

    Cut low, high;
    float fizz = 0.0f;
    tsq::BiquadCoeffs dip;
    std::array<tsq::BiquadState, maxChannels> dipStates;

    double sampleRate = 48000.0;
    float glideWeight = 1.0f, maxMixStep = 1.0f;
    int samplesSinceUpdate = 0;
};
