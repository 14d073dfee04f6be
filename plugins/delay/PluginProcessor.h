#pragma once

#include "plugins/delay/Parameters.h"
#include "plugins/delay/dsp/Engine.h"
#include "shared/processor/HostTempo.h"
#include "shared/processor/TessaroProcessor.h"

/** ECHTARRA: a tape, analogue and digital delay with tempo sync, ping-pong and ducking. */
class EchtarraAudioProcessor : public TessaroProcessor
{
public:
    EchtarraAudioProcessor();

    double getTailLengthSeconds() const override { return getSettings().tailSeconds(); }
    juce::AudioProcessorEditor* createEditor() override;

    /** From the parameters and the last tempo, on any thread. */
    delay::Settings getSettings() const noexcept { return params.read (hostBpm.load()); }

    const delay::Parameters params { apvts };

    // For the editor, written once a block.
    tsq::HostTempo hostBpm { /* slowestBpm */ 1.0f };
    std::atomic<float> delayMs { 250.0f };
    std::atomic<float> inputPeak { 0.0f }, wetPeakL { 0.0f }, wetPeakR { 0.0f };

private:
    void prepareDsp (double sampleRate, int maxBlock, int numChannels) override;
    void processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain) override;
    void resetDsp() override { engine.reset(); }

    void publish (const delay::Engine::Peaks& peaks) noexcept;

    delay::Engine engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EchtarraAudioProcessor)
};
