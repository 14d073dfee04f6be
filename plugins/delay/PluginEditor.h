#pragma once

#include "plugins/delay/PluginProcessor.h"
#include "plugins/delay/ui/EchoScreen.h"
#include "shared/ui/EditorBase.h"
#include "shared/ui/ModeTabs.h"

class EchtarraAudioProcessorEditor : public tsq::EditorBase
{
public:
    explicit EchtarraAudioProcessorEditor (EchtarraAudioProcessor& p);

private:
    void paintCanvas (juce::Graphics& g) override;
    void tick() override;

    void addControls();
    juce::String timeKnobText() const;
    void applyModeTheme (int mode);

    const delay::Parameters& params;
    EchoScreen echoScreen;
    tsq::ModeTabs tabs;
    tsq::Knob* timeKnob = nullptr;
    std::optional<bool> lastSync;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EchtarraAudioProcessorEditor)
};
