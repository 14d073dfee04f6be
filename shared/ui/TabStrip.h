#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tsq
{
/** A row of equal tabs that light up under the mouse. A subclass supplies their texts and says what a click means. */
class TabStrip : public juce::Component, public juce::SettableTooltipClient
{
public:
    /** -1 for none. */
    int getSelected() const noexcept { return selected; }

    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent& e) override { setHover (indexAt (e.x)); }
    void mouseExit (const juce::MouseEvent&) override { setHover (-1); }
    void mouseDown (const juce::MouseEvent& e) override { tabClicked (indexAt (e.x)); }

protected:
    void select (int index);

private:
    virtual int numTabs() const = 0;
    virtual void tabClicked (int index) = 0;
    virtual void paintTexts (juce::Graphics& g, int index, juce::Rectangle<float> cell, juce::Colour colour) const = 0;

    int indexAt (int x) const;
    void setHover (int index);

    int selected = -1;
    int hover = -1;
};
} // namespace tsq
