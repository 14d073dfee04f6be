#pragma once

#include "plugins/amp/PluginProcessor.h"
#include "plugins/amp/ui/SupplyView.h"
#include "shared/ui/FrequencyAxis.h"

namespace amp
{
/** The response behind the amplifier, which is the cabinet's with the cuts laid over it, beside the power supply. */
class ToneView : public juce::Component
{
public:
    explicit ToneView (KyrrelAudioProcessor& p);

    void tick();

    /** The curve as it is drawn, at one of the points of the cabinet's curve. */
    float shownDbAt (int point) const { return shownCurve[point] + CutFilters::prototypeDbAt (cuts, curveHz (point)); }

    const juce::String& getCaption() const noexcept { return cabName; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    // Each says whether the picture has changed.
    bool followCabinet();
    bool followCuts();
    bool easeCurve();

    juce::String captionFor (int cab) const;
    float yFor (float db) const;

    void paintGrid (juce::Graphics& g) const;
    void paintCutRegions (juce::Graphics& g) const;
    void paintCurve (juce::Graphics& g) const;

    KyrrelAudioProcessor& processor;

    SupplyView supply { processor };
    juce::Rectangle<float> plot;
    tsq::FrequencyAxis axis;

    int generation = -1; // Of the processor's curve; negative until the first has been copied.
    int activeCab = noCab;
    juce::String cabName;
    CabCurve shownCurve {}, targetCurve {};
    CutFilters::Settings cuts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToneView)
};
} // namespace amp
