#pragma once

#include "plugins/strip/dsp/StripModule.h"
#include "shared/dsp/ColourStage.h"

/** A feed-forward peak compressor with a soft knee and its envelope in decibels, followed by Density, an asymmetric
    saturation. The saturation's latency stays in force while it is not in use. */
class CompModule final : public StripModule
{
public:
    struct Settings
    {
        float thresholdDb = -20.0f;
        float ratio = 4.0f;
        float attackMs = 10.0f, releaseMs = 100.0f;
        float density = 0.0f; // 0 to 1
    };

    void set (const Settings& settings) noexcept;

    void prepare (const juce::dsp::ProcessSpec& spec) override;
    void process (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>* sidechain) noexcept override;
    void reset() noexcept override;
    int getLatencySamples() const noexcept override { return colour.getLatencySamples(); }

    std::atomic<float> gainReductionDb { 0.0f }; // The largest of the latest block.

private:
    void compress (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>* sidechain) noexcept;

    double sampleRate = 44100.0;
    float ratio = 4.0f;
    float attackMs = 10.0f, releaseMs = 100.0f;
    juce::SmoothedValue<float> thresholdDb { -20.0f };
    juce::SmoothedValue<float> density;

    double envelope = 0.0; // The reduction in positive dB. With a long release a float would stall short of its target.
    tsq::ColourStage colour;
};
