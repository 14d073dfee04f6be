#pragma once

#include "plugins/comp/dsp/HistoryFeed.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The last three seconds: the levels before and after compression rise from the bottom, the reduction hangs from the
    top. The newest moment is at the right. */
class CompHistory : public juce::Component
{
public:
    CompHistory() { setInterceptsMouseClicks (false, false); }

    /** Scrolls in whatever has arrived. */
    void tick (comp::HistoryFeed& feed);

    void paint (juce::Graphics& g) override;

private:
    static constexpr int numPoints = 300;

    juce::Rectangle<float> plot() const;
    const HistoryPoint& pointAt (int indexFromOldest) const;
    juce::Point<float> pixelFor (int indexFromOldest, float depth) const;

    void paintGrid (juce::Graphics& g) const;
    void paintLevel (juce::Graphics& g, float HistoryPoint::*peak, float alpha) const;
    void paintReduction (juce::Graphics& g) const;

    std::array<HistoryPoint, numPoints> points;
    int writePosition = 0; // Also the oldest point.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CompHistory)
};
