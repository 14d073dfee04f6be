/*
 * Connects the host's callbacks and the parameters to the equaliser. Each block first takes over
 * the current parameters, is then processed in place between two analyser taps, and last leaves
 * its output peak and the bands' reductions in atomics for the editor.
 */
#include "plugins/eq/PluginProcessor.h"

#include "plugins/eq/PluginEditor.h"
#include "plugins/eq/Presets.h"
#include "shared/dsp/BlockPeak.h"

using namespace eq;

TirraneAudioProcessor::TirraneAudioProcessor()
    : TessaroProcessor (stereoBuses(), createLayout(), { "TIRRANE", "Tirrane" }, createPresets(), id::bypass)
{
    for (int band = 0; band < numBands; ++band)
        bandParams.emplace_back (apvts, band);
}

juce::AudioProcessorEditor* TirraneAudioProcessor::createEditor() { return new TirraneAudioProcessorEditor (*this); }

juce::RangedAudioParameter& TirraneAudioProcessor::bandParameter (int band, const char* name) const
{
    // The name must be one of the IDs that each band has, as getParameter() returns null for an
    // unknown one.
    return *apvts.getParameter (bandID (band, name));
}

void TirraneAudioProcessor::prepareDsp (double sampleRate, int /* maxBlock */, int numChannels)
{
    applyParameters(); // First, so a restored project starts at its values instead of gliding there.
    equaliser.prepare (sampleRate, numChannels);
    setLatencySamples (0);
}

void TirraneAudioProcessor::processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>&)
{
    applyParameters();

    // The input has to be taken before process() overwrites the buffer.
    analyserFeed.pushInput (main);
    equaliser.process (main);
    analyserFeed.pushOutput (main);

    outputPeak = tsq::finitePeakOf (main);

    for (int band = 0; band < numBands; ++band)
        gainReductionDb[band] = equaliser.getReductionDb (band);
}

void TirraneAudioProcessor::resetDsp() { equaliser.reset(); }

void TirraneAudioProcessor::applyParameters() noexcept
{
    equaliser.setOutputGainDb (outputGainParam.get());

    // All bands are handed over, changed or not, so the equaliser's side has to cope with equal
    // settings.
    for (int band = 0; band < numBands; ++band)
        equaliser.setBand (band, bandSettings (band));
}
