/*
 * Connects the plugin's parameters to the compressor. Before preparing and again for each block,
 * readSettings gathers the parameters into one Settings value, which the compressor shares out
 * among its stages. After each block the deepest reduction is published for the editor's meter.
 */
#include "plugins/comp/PluginProcessor.h"

#include "plugins/comp/PluginEditor.h"
#include "plugins/comp/Presets.h"

using namespace comp;

PellackAudioProcessor::PellackAudioProcessor()
    : TessaroProcessor (stereoBusesWithSidechain(), createLayout(), { "Pellack", "Pellack" }, createPresets(),
                        id::bypass)
{
}

juce::AudioProcessorEditor* PellackAudioProcessor::createEditor() { return new PellackAudioProcessorEditor (*this); }

void PellackAudioProcessor::prepareDsp (double sampleRate, int maxBlock, int numChannels)
{
    compressor.setSettings (readSettings()); // First, so a restored project does not glide to its values.
    compressor.prepare (sampleRate, maxBlock, numChannels);
    // Asked for after prepare, because the look-ahead delay gets its length there from the sample
    // rate.
    setLatencySamples (compressor.getLatencySamples());
}

void PellackAudioProcessor::processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain)
{
    // Settings change at block boundaries; within a block they are constant, apart from any
    // smoothing inside the stages.
    compressor.setSettings (readSettings());
    compressor.process (main, sidechain);
    gainReductionDb = compressor.getReductionDb();
}

void PellackAudioProcessor::resetDsp() { compressor.reset(); }

Compressor::Settings PellackAudioProcessor::readSettings() const noexcept
{
    // Read once, so that the stages agree.
    const auto& style = CompStyle::get (styleIndex.index (CompStyle::count));
    // Kept in a local because a linked release is derived from it: attack 75 gives release 25, and
    // the release parameter is ignored.
    const auto attackPercent = attack.get();
    // The key path and the detector must get the same value: one supplies the undelayed key while
    // the other holds its peaks until the audio arrives.
    const auto looksAhead = lookahead.isOn();

    return { .key = { .lowCutHz = keyLowCut.get(),
                      .highCutHz = keyHighCut.get(),
                      .external = externalKey.isOn(),
                      .lookahead = looksAhead },
             .detector = { .rmsMs = style.rmsMs, .lookahead = looksAhead },
             .gain = { .style = style,
                       .compressionPercent = compression.get(),
                       .attackPercent = attackPercent,
                       .releasePercent = linkTime.isOn() ? linkedReleasePercent (attackPercent) : release.get(),
                       .autoRelease = autoRelease.isOn() },
             .output = { .style = style,
                         .autoGain = autoGain.isOn(),
                         .trimDb = trim.get(),
                         .mixPercent = mix.get(),
                         .keyListen = keyListen.isOn() } };
}
