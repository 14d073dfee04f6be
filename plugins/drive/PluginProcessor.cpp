/*
 * Runs the saturator between two gliding gains and publishes peak levels for the editor.
 * Parameters are read at the start of each block, then the signal passes the input gain, the bands
 * and the output gain in place. The input peak is taken after its gain, so it shows what the bands
 * receive; the output peak shows what leaves.
 */
#include "plugins/drive/PluginProcessor.h"

#include "plugins/drive/PluginEditor.h"
#include "plugins/drive/Presets.h"
#include "shared/dsp/BlockPeak.h"
#include "shared/dsp/Numeric.h"

using namespace drive;

namespace
{
// A sudden jump in gain would click; at 48 kHz the glide takes 1440 samples.
constexpr double gainGlideSeconds = 0.03;
} // namespace

SorvaneAudioProcessor::SorvaneAudioProcessor()
    : TessaroProcessor (stereoBuses(), createLayout(), { "Sorvane", "Sorvane" }, createPresets(), id::bypass)
{
    for (int i = 0; i < numCrossovers; ++i)
        xoverParams.emplace_back (apvts, id::crossover (i));

    for (int band = 0; band < numBands; ++band)
        bandParams.emplace_back (apvts, band);
}

juce::AudioProcessorEditor* SorvaneAudioProcessor::createEditor() { return new SorvaneAudioProcessorEditor (*this); }

void SorvaneAudioProcessor::prepareDsp (double sampleRate, int maxBlock, int numChannels)
{
    applyParameters(); // First, so a restored project starts at its values instead of gliding there.

    inputGain.reset (sampleRate, gainGlideSeconds);
    outputGain.reset (sampleRate, gainGlideSeconds);
    saturator.prepare (sampleRate, maxBlock, numChannels);
    // Asked for only after prepare() has set the saturator up for this sample rate and block size.
    setLatencySamples (saturator.getLatencySamples());
}

void SorvaneAudioProcessor::processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>&)
{
    applyParameters();

    inputGain.applyGain (main, main.getNumSamples());
    inputPeak = tsq::finitePeakOf (main);

    saturator.process (main);

    for (int band = 0; band < numBands; ++band)
        bandMeters[band] = saturator.getMeter (band);

    outputGain.applyGain (main, main.getNumSamples());
    outputPeak = tsq::finitePeakOf (main);
}

void SorvaneAudioProcessor::resetDsp() { saturator.reset(); }

void SorvaneAudioProcessor::applyParameters() noexcept
{
    // Setting an unchanged target leaves a running glide alone, so this may be called for each
    // block.
    inputGain.setTargetValue (tsq::dbToGain (inputGainParam.get()));
    outputGain.setTargetValue (tsq::dbToGain (outputGainParam.get()));

    PerCrossover<float> crossoversHz {};
    // Relies on xoverParams holding the crossovers in index order, as the constructor adds them.
    std::ranges::transform (xoverParams, crossoversHz.begin(), &tsq::RawParameter::get);
    saturator.setCrossovers (crossoversHz);

    for (int band = 0; band < numBands; ++band)
        saturator.setBand (band, bandParams[band].get());
}
