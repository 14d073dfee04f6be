#pragma once

#include "shared/ui/TabStrip.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tsq
{
/** A strip of equal tabs, one for each choice of a parameter. */
class ModeTabs : public TabStrip
{
public:
    struct Item
    {
        juce::String label;
        juce::String sub; // Smaller, beside the label; may be empty.
    };

    ModeTabs (juce::AudioProcessorValueTreeState& state, const juce::String& paramID, std::vector<Item> tabs);

    /** Calls onChange with the present choice, for an owner that has just set it. */
    void sendInitialUpdate() { attachment.sendInitialUpdate(); }

    /** Called for every value that the parameter reports, even an unchanged one. */
    std::function<void (int)> onChange;

private:
    int numTabs() const override { return static_cast<int> (items.size()); }
    void tabClicked (int index) override;
    void paintTexts (juce::Graphics& g, int index, juce::Rectangle<float> cell, juce::Colour colour) const override;
    void show (float choice);

    const std::vector<Item> items;
    juce::ParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModeTabs)
};
} // namespace tsq
