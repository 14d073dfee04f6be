#pragma once

#include "plugins/amp/PluginProcessor.h"

namespace amp
{
/** The power amplifier: two tubes that glow with the output, over a bar that shows the supply sagging. */
class SupplyView : public juce::Component
{
public:
    explicit SupplyView (KyrrelAudioProcessor& p) : processor (p) {}

    void tick();
    void paint (juce::Graphics& g) override;

private:
    void paintTube (juce::Graphics& g, float centreX) const;
    void paintSupply (juce::Graphics& g) const;

    KyrrelAudioProcessor& processor;

    bool isSolidState = false;
    float supplyShown = 1.0f;
    float levelShown = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SupplyView)
};
} // namespace amp
