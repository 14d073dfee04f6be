#include "plugins/reverb/PluginProcessor.h"

#include "plugins/reverb/PluginEditor.h"
#include "plugins/reverb/Presets.h"

HalvenneAudioProcessor::HalvenneAudioProcessor()
    : TessaroProcessor (stereoBusesWithSidechain(), reverb::createLayout(),
                        { .product = "HALVENNE", .presetFolder = "Halvenne" }, reverb::factoryPresets(),
                        reverb::id::bypass)
{
}

juce::AudioProcessorEditor* HalvenneAudioProcessor::createEditor() { return new HalvenneAudioProcessorEditor (*this); }

void HalvenneAudioProcessor::prepareDsp (double sampleRate, int maxBlock, int /* numChannels */)
{
    chain.prepare (sampleRate, maxBlock, getSettings());
    setLatencySamples (0);
}

void HalvenneAudioProcessor::processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain)
{
    wetPeak.store (chain.process (main, sidechain, getSettings()), std::memory_order_relaxed);
}
