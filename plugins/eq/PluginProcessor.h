#pragma once

#include "plugins/eq/Parameters.h"
#include "plugins/eq/dsp/AnalyserFeed.h"
#include "plugins/eq/dsp/Equaliser.h"
#include "shared/processor/TessaroProcessor.h"

/** TIRRANE, the ten-band dynamic equaliser. */
class TirraneAudioProcessor : public TessaroProcessor
{
public:
    TirraneAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    static juce::String bandID (int index, const char* name) { return tsq::bandID (index, name); }

    juce::RangedAudioParameter& bandParameter (int band, const char* name) const;
    eq::BandSettings bandSettings (int band) const noexcept { return bandParams[band].get(); }

    /** How far the dynamics lower a band's gain just now. A band that is off lowers nothing. */
    float reductionDb (int band) const noexcept { return bandSettings (band).on ? gainReductionDb[band].load() : 0.0f; }

    // For the editor.
    eq::AnalyserFeed analyserFeed;
    std::atomic<float> outputPeak { 0.0f }; // The latest block's, linear and finite.

private:
    void prepareDsp (double sampleRate, int maxBlock, int numChannels) override;
    void processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain) override;
    void resetDsp() override;

    void applyParameters() noexcept;

    const tsq::RawParameter outputGainParam { apvts, eq::id::outputGain };
    std::vector<eq::BandParameters> bandParams;

    eq::Equaliser equaliser;
    eq::PerBand<std::atomic<float>> gainReductionDb {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TirraneAudioProcessor)
};
