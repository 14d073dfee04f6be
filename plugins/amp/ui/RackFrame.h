#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace amp
{
/** The front plate of one unit in the rack. */
struct RackUnit
{
    const char* name;
    const char* subtitle;
    int y, height;

    juce::Rectangle<int> powerButtonBounds() const { return { 52, y + 16, 34, 34 }; }
};

/** Draws the rack and these plates in it, in the look of the page that they lie on. */
void paintRack (juce::Graphics& g, const juce::Component& page, std::initializer_list<RackUnit> units);
} // namespace amp
