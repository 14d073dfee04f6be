/*
 * Puts controls on a page of the editor: knobs and toggles are made by the editor and then become
 * children of the page, while components that the page owns are shown and positioned directly.
 */
#include "plugins/amp/ui/Page.h"

namespace amp
{
void Page::place (juce::Component& component, Bounds bounds)
{
    addAndMakeVisible (component);
    component.setBounds (bounds);
}

tsq::Knob* Page::knob (const char* paramID, const char* name, Bounds bounds, const char* tooltip)
{
    auto* made = editor.knob (paramID, name, bounds, tooltip);
    addAndMakeVisible (made);
    return made;
}

tsq::Toggle* Page::toggle (const char* paramID, const char* name, Bounds bounds, const juce::String& tooltip)
{
    auto* made = editor.toggle (paramID, name, bounds, tooltip);
    addAndMakeVisible (made);
    return made;
}

void Page::unitPower (const char* paramID, const juce::String& title, Bounds bounds)
{
    auto* button = toggle (paramID, "", bounds, title + " on / off");
    button->getProperties().set (tsq::style::power, true);
    button->setTitle (title);
}

tsq::ModeTabs Page::tabsFor (juce::AudioProcessorValueTreeState& state, const char* paramID)
{
    std::vector<tsq::ModeTabs::Item> items;

    // getParameter returns null for an unknown ID, so paramID must name a parameter of this state.
    // The tabs keep the order of the choices.
    for (const auto& choice : state.getParameter (paramID)->getAllValueStrings())
        items.push_back ({ choice });

    return { state, paramID, std::move (items) };
}

void Page::relabel (tsq::Knob& knob, const juce::String& name)
{
    // exchange stores the new name and returns the old one, so an unchanged name costs neither a
    // new title nor a repaint.
    if (std::exchange (knob.name, name) != name)
    {
        knob.slider.setTitle (name);
        knob.repaint();
    }
}
} // namespace amp
