#pragma once

#include "plugins/eq/ui/ResponseCurves.h"

namespace eq
{
/** The numbered point by which a band is dragged. */
struct BandNode
{
    void paint (juce::Graphics& g, const juce::Component& graph) const;

    /** A label beside the point, with the band's frequency, gain and Q. */
    void paintReadout (juce::Graphics& g, const juce::Component& graph) const;

    int number = 1;
    ShownBand band;
    juce::Point<float> centre;
    juce::Colour colour;
    bool isSelected = false, isEmphasised = false;
};
} // namespace eq
