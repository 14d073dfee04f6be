#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tsq
{
/** A strip of equal tabs, one for each choice of a parameter. */
class ModeTabs : public juce::Component, public juce::SettableTooltipClient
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

    int getSelected() const noexcept { return selected; }

    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent& e) override { setHover (indexAt (e.x)); }
    void mouseExit (const juce::MouseEvent&) override { setHover (-1); }
    void mouseDown (const juce::MouseEvent& e) override;

    /** Called for every value that the parameter reports, even an unchanged one. */
    std::function<void (int)> onChange;

private:
    int indexAt (int x) const;
    void setHover (int index);
    void show (float choice);
    void paintTexts (juce::Graphics& g, const Item& item, juce::Rectangle<float> cell, juce::Colour colour) const;

    const std::vector<Item> items;
    int selected = 0;
    int hover = -1;
    juce::ParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModeTabs)
};
} // namespace tsq
