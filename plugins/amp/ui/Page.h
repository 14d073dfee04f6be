#pragma once

#include "shared/ui/EditorBase.h"
#include "shared/ui/ModeTabs.h"

namespace amp
{
/** One of the editor's pages. It covers the whole canvas, so its controls are placed in the canvas's units, and it
    lets through every click that misses them. */
class Page : public juce::Component
{
protected:
    explicit Page (tsq::EditorBase& owner) : editor (owner) { setInterceptsMouseClicks (false, true); }

    using Bounds = juce::Rectangle<int>;

    void place (juce::Component& component, Bounds bounds);

    /** For a component that the page owns and that has a tooltip to set. */
    template <typename Control>
    void place (Control& control, Bounds bounds, const juce::String& tooltip)
    {
        place (control, bounds);
        control.setTooltip (tooltip);
    }

    tsq::Knob* knob (const char* paramID, const char* name, Bounds bounds, const char* tooltip);
    tsq::Toggle* toggle (const char* paramID, const char* name, Bounds bounds, const juce::String& tooltip);

    /** A round power button. Having no label, it carries the title for screen readers and in its tooltip. */
    void unitPower (const char* paramID, const juce::String& title, Bounds bounds);

    /** A tab for each of the parameter's choices. */
    static tsq::ModeTabs tabsFor (juce::AudioProcessorValueTreeState& state, const char* paramID);

    static void relabel (tsq::Knob& knob, const juce::String& name);

    tsq::EditorBase& editor;
};
} // namespace amp
