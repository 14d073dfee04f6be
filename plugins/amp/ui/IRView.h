#pragma once

#include "plugins/amp/PluginProcessor.h"
#include "plugins/amp/ui/IRDropView.h"

namespace amp
{
/** Names the user's impulse response and its place in its folder, between buttons that step through that folder.
    It loads nothing itself. */
class IRView : public IRDropView
{
public:
    struct Texts
    {
        juce::String folderName, irName, position; // Each empty where there is none.
    };

    explicit IRView (KyrrelAudioProcessor& p);

    /** Reads the folder only after another response has been loaded. Waits for no state. */
    void tick();

    const Texts& getTexts() const noexcept { return texts; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Called with -1 or +1. */
    std::function<void (int)> onStep;

private:
    void setupStepButton (juce::TextButton& button, const char* icon, const char* tooltip, int direction);
    juce::Rectangle<int> positionArea() const { return { getWidth() / 2 - 58, getHeight() - 52, 116, 34 }; }

    KyrrelAudioProcessor& processor;
    juce::TextButton prevButton, nextButton;
    int shownGeneration = -1; // Of the cabinet's label of the response; negative until the first tick.
    Texts texts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IRView)
};
} // namespace amp
