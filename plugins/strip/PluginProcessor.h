/*
 * Declares the processor, which owns the five modules, the routing switch and the loudness matcher
 * by value and plugs into TessaroProcessor through private overrides. Settings flow from params
 * through syncParameters() into the modules, and meter readings flow back out through the const
 * getters. prepareDsp() has to come before processDsp(), since it sets up the ramps and buffers.
 */
#pragma once

#include "plugins/strip/Parameters.h"
#include "plugins/strip/dsp/CompModule.h"
#include "plugins/strip/dsp/FiveBandEQModule.h"
#include "plugins/strip/dsp/InputModule.h"
#include "plugins/strip/dsp/OutputModule.h"
#include "plugins/strip/dsp/RoutingSwitch.h"
#include "shared/dsp/LoudnessMatcher.h"
#include "shared/processor/TessaroProcessor.h"

/** The channel strip: input, three middle modules in any order, automatic level, output. */
class VelmorinAudioProcessor : public TessaroProcessor
{
public:
    VelmorinAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    // For their meters, which any thread may read.
    const InputModule& getInputModule() const noexcept { return inputModule; }
    const CompModule& getDynamicsModule() const noexcept { return dynamicsModule; }
    const OutputModule& getOutputModule() const noexcept { return outputModule; }

private:
    void prepareDsp (double sampleRate, int maxBlock, int numChannels) override;
    void processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain) override;
    void resetDsp() override;
    void postProcess (juce::AudioBuffer<float>& wet, const juce::AudioBuffer<float>& dry) override;

    void syncParameters() noexcept;
    std::array<StripModule*, 5> allModules() noexcept;
    StripModule& moduleFor (strip::Stage stage) noexcept;

    // Can be built from apvts because that belongs to the base class, which is constructed before
    // any member.
    const strip::RawParameters params { apvts };

    InputModule inputModule;
    // Same code, separate filter states; the constructor gives each its band types.
    FiveBandEQModule purifyModule, highlighterModule;
    CompModule dynamicsModule;
    OutputModule outputModule;
    strip::RoutingSwitch routing;
    LoudnessMatcher matcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelmorinAudioProcessor)
};
