/*
 * Declares the strip's editor: a screen for the equalisers, a chooser for the order of the middle
 * modules, and meters for level and gain reduction. The processor is held as a const reference, so
 * through it the editor can only read, for instance the meter values behind the const module
 * getters.
 */
#pragma once

#include "plugins/strip/PluginProcessor.h"
#include "plugins/strip/ui/EqScreen.h"
#include "plugins/strip/ui/KnobLink.h"
#include "shared/ui/ChoiceBox.h"
#include "shared/ui/EditorBase.h"
#include "shared/ui/MeterStrip.h"

/** The equaliser screen between two level meters, above one section for each module. */
class VelmorinAudioProcessorEditor : public tsq::EditorBase
{
public:
    explicit VelmorinAudioProcessorEditor (VelmorinAudioProcessor& p);

private:
    void paintCanvas (juce::Graphics& g) override;
    void tick() override;

    void addDisplays();
    void addInputSection();
    void addBandRow (juce::Rectangle<int> section, const strip::BandTable& bands, juce::Colour colour, bool cut);
    void addDynamicsSection();
    void addOutputSection();
    void modulePower (const juce::String& paramID, juce::Rectangle<int> section, juce::Colour colour);
    void placeReductionMeter (tsq::MeterStrip& meter, float rangeDb, juce::Rectangle<int> bounds);

    const VelmorinAudioProcessor& velmorin;
    EqScreen eqScreen { proc };
    tsq::ChoiceBox routing { apvts, strip::id::routingOrder, "Order of the three middle modules",
                             strip::routingNames (" > ") };
    /* Empty until something builds the link, so check or fill it before use. */
    std::optional<strip::KnobLink> timesLink;
    tsq::MeterStrip inMeter, outMeter, gateMeter, compMeter, limitMeter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelmorinAudioProcessorEditor)
};
