#pragma once

#include "plugins/strip/dsp/StripModule.h"
#include "plugins/strip/dsp/TruePeakLimiter.h"

/** Output gain and polarity, then the limiter, whose latency stays in force while it is off. */
class OutputModule final : public StripModule
{
public:
    struct Settings
    {
        float gainDb = 0.0f;
        bool isInverted = false;
        bool isLimiting = true;
    };

    void set (const Settings& settings) noexcept;

    void prepare (const juce::dsp::ProcessSpec& spec) override;
    void process (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>*) noexcept override;
    void reset() noexcept override { limiter.reset(); }
    int getLatencySamples() const noexcept override { return limiter.getLatencySamples(); }

    // The largest of the latest block.
    std::atomic<float> peakDb { -100.0f };
    std::atomic<float> limiterReductionDb { 0.0f };

private:
    void applyGain (juce::AudioBuffer<float>& buffer) noexcept;

    juce::SmoothedValue<float> gain { 1.0f }; // Signed, so that a change of polarity passes through zero.
    juce::SmoothedValue<float> limiterShare { 1.0f };
    strip::TruePeakLimiter limiter;
};
