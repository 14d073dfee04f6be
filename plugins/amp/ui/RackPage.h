/*
 * Declares a page that makes its controls on construction, is then kept current by regular calls
 * of tick, and can tell how many of its units are switched on.
 */
#pragma once

#include "plugins/amp/PluginProcessor.h"
#include "plugins/amp/ui/FaderBank.h"
#include "plugins/amp/ui/Page.h"

namespace amp
{
/** The graphic equaliser and the three effects, as units in a rack. */
class RackPage : public Page
{
public:
    RackPage (tsq::EditorBase& owner, KyrrelAudioProcessor& p);

    void tick();
    int numUnitsOn() const;

    void paint (juce::Graphics& g) override;

private:
    void addEqualiser();
    void addModulation();
    void addDelay();
    void addReverb();

    // Must stay above the tabs: members are initialised in this order, and tabsFor reads apvts.
    juce::AudioProcessorValueTreeState& apvts;
    const RawParameters& params;

    FaderBank faders;
    juce::TextButton flatButton { "Flat" };
    tsq::ModeTabs chTypeTabs = tabsFor (apvts, id::chType);
    tsq::ModeTabs dlTypeTabs = tabsFor (apvts, id::dlType);
    tsq::ModeTabs rvTypeTabs = tabsFor (apvts, id::rvType);
    // Set while the constructor runs. tick uses two of them without a null check.
    tsq::Knob *chVoiceKnob = nullptr, *dlTimeKnob = nullptr, *rvDecayKnob = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackPage)
};
} // namespace amp
