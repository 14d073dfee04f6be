/*
 * Declares the delay's editor, which adds an echo screen and a Sync-dependent knob text to the
 * shared one.
 */
#pragma once

#include "plugins/delay/PluginProcessor.h"
#include "plugins/delay/ui/EchoScreen.h"
#include "shared/ui/WetEffectEditor.h"

class EchtarraAudioProcessorEditor : public tsq::WetEffectEditor
{
public:
    explicit EchtarraAudioProcessorEditor (EchtarraAudioProcessor& p);

private:
    juce::String bigKnobText (float position) const override;
    void tick() override;

    const delay::Parameters& params;
    EchoScreen echoScreen;
    /* Empty until the first tick. */
    std::optional<bool> lastSync;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EchtarraAudioProcessorEditor)
};
