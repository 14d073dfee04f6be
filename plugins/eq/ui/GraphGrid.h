#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace eq
{
/** The graph's ground, lines and labels. A component of its own, so that it is drawn once and then copied. */
class GraphGrid : public juce::Component
{
public:
    GraphGrid();

    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GraphGrid)
};
} // namespace eq
