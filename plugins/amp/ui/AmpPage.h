#pragma once

#include "plugins/amp/ui/IRFileActions.h"
#include "plugins/amp/ui/IRView.h"
#include "plugins/amp/ui/LevelCapture.h"
#include "plugins/amp/ui/ModelSelector.h"
#include "plugins/amp/ui/Page.h"
#include "plugins/amp/ui/SpeakerView.h"
#include "plugins/amp/ui/ToneView.h"
#include "shared/ui/ChoiceBox.h"
#include "shared/ui/MessageLine.h"
#include "shared/ui/MeterStrip.h"

namespace amp
{
/** Everything from the input to the cabinet and the cuts. */
class AmpPage : public Page
{
public:
    AmpPage (tsq::EditorBase& owner, KyrrelAudioProcessor& p);

    /** Runs while the page is hidden too, so that a level capture and a message keep their time. */
    void tick();

    void paint (juce::Graphics& g) override;

private:
    void addInput();
    void addViews();
    void addDynamics();
    void addPedal();
    void addCabinet();
    void addAmplifier();
    void addCuts();

    /** With the user's own response, its browser takes the place of the speaker and the microphone's knobs. */
    void showCabinet (bool irMode);
    void updateMeters();

    KyrrelAudioProcessor& processor;
    juce::AudioProcessorValueTreeState& apvts { processor.apvts };

    ModelSelector modelSelector { processor };
    SpeakerView speaker { processor };
    IRView irView { processor };
    ToneView toneView { processor };
    tsq::ModeTabs pedalTypeTabs = tabsFor (apvts, id::pedalType);
    tsq::ChoiceBox cabBox { apvts, id::cab,
                            "Cabinet. Matched picks the natural partner of each amp. Your IR uses your own file" };
    juce::TextButton setLevelButton, openIrButton { "Open IR..." };
    tsq::MeterStrip inputMeter, outputMeter, gateMeter, compMeter;
    tsq::Knob *micKnob = nullptr, *distanceKnob = nullptr, *cleanLowsKnob = nullptr;

    tsq::MessageLine messageLine;
    LevelCapture levelCapture { processor, messageLine };
    IRFileActions irFiles { processor, messageLine };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmpPage)
};
} // namespace amp
