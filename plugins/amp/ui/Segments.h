#pragma once

#include "shared/ui/TabStrip.h"

namespace amp
{
/** Tabs that are bound to no parameter. A click is only reported: the owner decides what is highlighted. */
class Segments : public tsq::TabStrip
{
public:
    explicit Segments (float fontHeight) : textSize (fontHeight) {}

    void show (const juce::StringArray& newItems, int newSelected);
    const juce::StringArray& getItems() const noexcept { return items; }

    /** Called for every click, on the highlighted segment too. */
    std::function<void (int)> onChange;

private:
    int numTabs() const override { return items.size(); }
    void tabClicked (int index) override;
    void paintTexts (juce::Graphics& g, int index, juce::Rectangle<float> cell, juce::Colour colour) const override;

    const float textSize;
    juce::StringArray items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Segments)
};
} // namespace amp
