#pragma once

#include "plugins/reverb/Parameters.h"
#include "plugins/reverb/dsp/Chain.h"
#include "shared/processor/TessaroProcessor.h"

/** HALVENNE: a plate, hall, room and spring reverb with pre-delay, freeze and ducking. */
class HalvenneAudioProcessor : public TessaroProcessor
{
public:
    HalvenneAudioProcessor();

    double getTailLengthSeconds() const override { return getSettings().tailSeconds(); }
    juce::AudioProcessorEditor* createEditor() override;

    /** On any thread. */
    reverb::Settings getSettings() const noexcept { return params.read(); }

    std::atomic<float> wetPeak { 0.0f }; // For the editor, written once a block.

private:
    void prepareDsp (double sampleRate, int maxBlock, int numChannels) override;
    void processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain) override;
    void resetDsp() override { chain.reset(); }

    const reverb::Parameters params { apvts };
    reverb::Chain chain;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HalvenneAudioProcessor)
};
