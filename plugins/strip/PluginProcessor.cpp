/*
 * Runs the strip on each block. Parameters are first copied into the modules as targets, then the
 * input module, the three middle modules in the selected order, the loudness match, the routing
 * fade and the output module work on the same buffer in turn. Preparing and resetting go through
 * allModules() instead, where the order does not matter. postProcess() can finally replace the
 * result by its difference from the dry signal.
 */
#include "plugins/strip/PluginProcessor.h"

#include "plugins/strip/PluginEditor.h"
#include "plugins/strip/Presets.h"
#include "shared/dsp/Numeric.h"

namespace
{
// Keeps the table's band order. The table must not have more than numBands entries, as one type is
// written for each without a check.
FiveBandEQModule::Types typesOf (const strip::BandTable& table)
{
    FiveBandEQModule::Types types {};
    std::transform (table.begin(), table.end(), types.begin(), [] (const auto& band) { return band.type; });
    return types;
}

void syncBands (FiveBandEQModule& equaliser, const strip::RawParameters::Bands& bands) noexcept
{
    for (int i = 0; i < strip::numBands; ++i)
        equaliser.setBand (i, bands[i].freqHz.get(), bands[i].gainDb.get());
}
} // namespace

VelmorinAudioProcessor::VelmorinAudioProcessor()
    : TessaroProcessor (stereoBusesWithSidechain(), strip::createLayout(),
                        { .product = "Velmorin", .presetFolder = "Velmorin" }, strip::createFactoryPresets(),
                        strip::id::bypassGlobal),
      purifyModule (typesOf (strip::purifyBands)),
      highlighterModule (typesOf (strip::highlighterBands))
{
}

juce::AudioProcessorEditor* VelmorinAudioProcessor::createEditor() { return new VelmorinAudioProcessorEditor (*this); }

void VelmorinAudioProcessor::prepareDsp (double sampleRate, int maxBlock, int numChannels)
{
    syncParameters(); // First, so a restored project starts at its values instead of gliding there.

    auto totalLatency = 0;

    for (auto* module : allModules())
    {
        module->prepare ({ sampleRate, static_cast<juce::uint32> (maxBlock), static_cast<juce::uint32> (numChannels) });
        // The modules run in series, so their delays add up. Bypassed ones count too, because they
        // keep delaying the signal.
        totalLatency += module->getLatencySamples();
    }

    matcher.prepare (sampleRate);
    // Among the three reorderable modules only the compressor reports a latency, so its delay is
    // all that the switch has to wait out.
    routing.prepare (sampleRate, dynamicsModule.getLatencySamples());
    setLatencySamples (totalLatency);
}

void VelmorinAudioProcessor::processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain)
{
    syncParameters();

    // Called once a block and before applyFade(), which relies on the fade target set here. The
    // order then holds for the whole block.
    const auto& order = strip::routings[routing.select (params.routingOrder.index (strip::numRoutings))];
    const auto* key = sidechain.getNumChannels() > 0 ? &sidechain : nullptr;
    // Has to be taken before the input module overwrites the buffer, so that drive and gating
    // count as part of the change in loudness.
    const auto referenceMs = matcher.measure (matcher.reference, main);

    inputModule.process (main, params.gateSidechain.isOn() ? key : nullptr);

    for (const auto stage : order)
        moduleFor (stage).process (main,
                                   stage == strip::Stage::dynamics && params.compSidechain.isOn() ? key : nullptr);

    // Measured ahead of applyFade(), so the dip of a routing change is not taken for a loss of
    // loudness. It also runs with automatic level off, which keeps the matcher up to date for when
    // it is switched on.
    matcher.update (referenceMs, matcher.measure (matcher.processed, main), main.getNumSamples());
    matcher.applyMakeup (main, params.autoLevel.isOn() ? matcher.matchGainDb() : 0.0f);
    routing.applyFade (main);
    // Comes after the makeup gain, so the user's output level is not evened out again.
    outputModule.process (main, nullptr);
}

void VelmorinAudioProcessor::resetDsp()
{
    // The routing switch is left alone, so a change of order under way carries on.
    for (auto* module : allModules())
        module->reset();

    matcher.reset();
}

void VelmorinAudioProcessor::postProcess (juce::AudioBuffer<float>& wet, const juce::AudioBuffer<float>& dry)
{
    if (! params.deltaListen.isOn())
        return;

    // The guard has already run, and the dry signal has not been through it.
    for (int channel = 0; channel < wet.getNumChannels(); ++channel)
    {
        auto* samples = wet.getWritePointer (channel);
        // A processed 0.5 against an original 0.3 leaves 0.2.
        std::transform (samples, samples + wet.getNumSamples(), dry.getReadPointer (channel), samples,
                        [] (float processed, float original) { return processed - tsq::finiteOrZero (original); });
    }
}

// Runs at the start of every block as well as before preparing. Most values only become ramp
// targets, so a jump in a parameter turns into a glide inside the module.
void VelmorinAudioProcessor::syncParameters() noexcept
{
    inputModule.setBypassed (params.bypassInput.isOn());
    purifyModule.setBypassed (params.bypassPurify.isOn());
    dynamicsModule.setBypassed (params.bypassDynamics.isOn());
    highlighterModule.setBypassed (params.bypassHighlighter.isOn());
    outputModule.setBypassed (params.bypassOutput.isOn());

    // The module wants its largest reduction as a positive number: a range of -40 dB becomes 40.
    inputModule.set ({ .driveDb = params.inputGainDb.get(),
                       .thresholdDb = params.gateThresholdDb.get(),
                       .maxReductionDb = -params.gateRangeDb.get(),
                       .releaseMs = params.gateReleaseMs.get() });

    syncBands (purifyModule, params.purify);
    syncBands (highlighterModule, params.highlighter);

    dynamicsModule.set ({ .thresholdDb = params.compThresholdDb.get(),
                          .ratio = params.compRatio.get(),
                          .attackMs = params.compAttackMs.get(),
                          .releaseMs = params.compReleaseMs.get(),
                          .density = params.compDensityPct.get() / 100.0f });

    outputModule.set ({ .gainDb = params.outputGainDb.get(),
                        .isInverted = params.phaseInvert.isOn(),
                        .isLimiting = params.limiterOn.isOn() });
}

std::array<StripModule*, 5> VelmorinAudioProcessor::allModules() noexcept
{
    return { &inputModule, &purifyModule, &dynamicsModule, &highlighterModule, &outputModule };
}

// Every stage other than dynamics and purify ends up at the highlighter, so a new stage needs its
// own case here.
StripModule& VelmorinAudioProcessor::moduleFor (strip::Stage stage) noexcept
{
    if (stage == strip::Stage::dynamics)
        return dynamicsModule;

    return stage == strip::Stage::purify ? purifyModule : highlighterModule;
}
