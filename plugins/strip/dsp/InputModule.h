#pragma once

#include "plugins/strip/dsp/StripModule.h"

/** Drive, and a gate that expands downwards. The gate listens before the drive, so driving does not retune it. */
class InputModule final : public StripModule
{
public:
    struct Settings
    {
        float driveDb = 0.0f;
        float thresholdDb = -80.0f;
        float maxReductionDb = 0.0f; // Positive. At 0 the gate does nothing.
        float releaseMs = 100.0f;
    };

    void set (const Settings& settings) noexcept;

    void prepare (const juce::dsp::ProcessSpec& spec) override;
    void process (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>* sidechain) noexcept override;
    void reset() noexcept override;

    // The largest of the latest block.
    std::atomic<float> gateReductionDb { 0.0f };
    std::atomic<float> peakDb { -100.0f };

private:
    double sampleRate = 44100.0;
    double attackWeight = 1.0, closeWeight = 1.0;

    float thresholdDb = -80.0f;
    float releaseMs = 100.0f;
    juce::SmoothedValue<float> drive { 1.0f };
    juce::SmoothedValue<float> range;

    // In double: with a long release at a high rate, a float stalls short of its target.
    double envelope = 0.0;
    double gateState = 0.0; // The smoothed reduction, in positive dB.
};
