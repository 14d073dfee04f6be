#pragma once

#include "plugins/comp/dsp/Detector.h"
#include "plugins/comp/dsp/GainComputer.h"
#include "plugins/comp/dsp/HistoryFeed.h"
#include "plugins/comp/dsp/KeyPath.h"
#include "plugins/comp/dsp/OutputStage.h"

namespace comp
{
/** The whole signal path. The audio is always delayed by the look-ahead time, and the switch only decides whether
    the key is delayed with it; so no setting changes the latency. */
class Compressor
{
public:
    struct Settings
    {
        KeyPath::Settings key;
        Detector::Settings detector;
        GainComputer::Settings gain;
        OutputStage::Settings output;
    };

    void prepare (double sampleRate, int maxBlock, int numChannels);
    void reset() noexcept;

    void setSettings (const Settings& settings) noexcept;
    void process (juce::AudioBuffer<float>& block, const juce::AudioBuffer<float>& sidechain) noexcept;

    int getLatencySamples() const noexcept { return lookaheadDelay.getDelay() + output.getLatencySamples(); }

    /** The deepest reduction of the latest block: positive and finite. */
    float getReductionDb() const noexcept { return reductionDb; }

    HistoryFeed history;

private:
    void reduce (const juce::AudioBuffer<float>& dry, const juce::AudioBuffer<float>& key,
                 juce::AudioBuffer<float>& block) noexcept;

    tsq::IntegerDelay lookaheadDelay;
    KeyPath keyPath;
    Detector detector;
    GainComputer gainComputer;
    OutputStage output;

    juce::AudioBuffer<float> dryBuffer;
    std::vector<float> decibels, gains;
    float reductionDb = 0.0f;
};
} // namespace comp
