/*
 * Declares the processor of a multiband saturator: the hooks it overrides from its base class, the
 * readers for its parameters and the meter values that the editor polls.
 */
#pragma once

#include "plugins/drive/Parameters.h"
#include "plugins/drive/dsp/MultibandSaturator.h"
#include "shared/processor/TessaroProcessor.h"

/** Sorvane, the five-band saturator. */
class SorvaneAudioProcessor : public TessaroProcessor
{
public:
    SorvaneAudioProcessor();

    // The caller takes ownership of the new editor.
    juce::AudioProcessorEditor* createEditor() override;

    // For the editor: linear and finite. The band meters decay; the other two are the latest block's peaks.
    drive::PerBand<std::atomic<float>> bandMeters {};
    // Atomic because the audio thread writes them while the editor reads.
    std::atomic<float> inputPeak { 0.0f }, outputPeak { 0.0f };

private:
    void prepareDsp (double sampleRate, int maxBlock, int numChannels) override;
    void processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain) override;
    void resetDsp() override;

    void applyParameters() noexcept;

    // apvts belongs to the base class, so it exists before these members are built from it.
    const tsq::RawParameter inputGainParam { apvts, drive::id::inputGain };
    const tsq::RawParameter outputGainParam { apvts, drive::id::outputGain };
    std::vector<tsq::RawParameter> xoverParams;
    std::vector<drive::BandParameters> bandParams;

    juce::SmoothedValue<float> inputGain, outputGain;
    drive::MultibandSaturator saturator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvaneAudioProcessor)
};
