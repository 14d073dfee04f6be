#pragma once

#include "plugins/drive/Parameters.h"

/** One band's output against its input, scaled to fill the view. */
class CurveView : public juce::Component
{
public:
    CurveView (const juce::AudioProcessorValueTreeState& state, int bandIndex);

    /** Repaints if the band's settings have changed. */
    void tick();

    void paint (juce::Graphics& g) override;

private:
    juce::Path curve() const;

    const drive::BandParameters parameters;
    const int band;
    drive::BandSettings shown;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CurveView)
};
