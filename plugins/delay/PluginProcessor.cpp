/*
 * Connects the host to the delay engine. For each block it updates the tempo, reads the parameters
 * once, runs the engine and leaves the delay time and peaks in atomics for the editor.
 */
#include "plugins/delay/PluginProcessor.h"

#include "plugins/delay/PluginEditor.h"
#include "plugins/delay/Presets.h"
#include "shared/dsp/Numeric.h"

EchtarraAudioProcessor::EchtarraAudioProcessor()
    : TessaroProcessor (stereoBusesWithSidechain(), delay::createLayout(),
                        { .product = "ECHTARRA", .presetFolder = "Echtarra" }, delay::factoryPresets(),
                        delay::id::bypass)
{
}

juce::AudioProcessorEditor* EchtarraAudioProcessor::createEditor() { return new EchtarraAudioProcessorEditor (*this); }

void EchtarraAudioProcessor::prepareDsp (double sampleRate, int /* maxBlock */, int /* numChannels */)
{
    // Hands over the present settings, so that the engine's ramps start near them instead of
    // gliding up from zero.
    engine.prepare (sampleRate, getSettings());
    setLatencySamples (0);
}

void EchtarraAudioProcessor::processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain)
{
    // Comes before getSettings, which works with the stored tempo; otherwise synced times would
    // lag a block behind.
    hostBpm.update (getPlayHead());

    const auto settings = getSettings();
    delayMs.store (settings.playedTimeMs(), std::memory_order_relaxed);
    publish (engine.process (main, sidechain, settings));
}

// The editor smooths these readings, and would never get over an infinite one.
void EchtarraAudioProcessor::publish (const delay::Engine::Peaks& peaks) noexcept
{
    constexpr float inputDecayPerBlock = 0.9f;
    const auto heldInput = inputDecayPerBlock * inputPeak.load (std::memory_order_relaxed);

    // A peak of 1 followed by silence reads 0.9, then 0.81, so short hits stay visible. The wet
    // peaks are not held.
    inputPeak.store (std::max (heldInput, tsq::finiteOrZero (peaks.input)), std::memory_order_relaxed);
    wetPeakL.store (tsq::finiteOrZero (peaks.wetLeft), std::memory_order_relaxed);
    wetPeakR.store (tsq::finiteOrZero (peaks.wetRight), std::memory_order_relaxed);
}
