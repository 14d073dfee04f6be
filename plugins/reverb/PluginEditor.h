#pragma once

#include "plugins/reverb/PluginProcessor.h"
#include "plugins/reverb/ui/DecayScreen.h"
#include "shared/ui/WetEffectEditor.h"

class HalvenneAudioProcessorEditor : public tsq::WetEffectEditor
{
public:
    explicit HalvenneAudioProcessorEditor (HalvenneAudioProcessor& p);

private:
    juce::String bigKnobText (float sizePercent) const override;
    void tick() override { decayScreen.tick(); }

    DecayScreen decayScreen;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HalvenneAudioProcessorEditor)
};
