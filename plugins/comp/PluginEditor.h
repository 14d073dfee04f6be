#pragma once

#include "plugins/comp/PluginProcessor.h"
#include "plugins/comp/ui/CompHistory.h"
#include "plugins/comp/ui/GrMeter.h"
#include "shared/ui/EditorBase.h"
#include "shared/ui/ModeTabs.h"

/** The style tabs, the big knob beside its two displays, and three panels. Each style has a theme of its own. */
class PellackAudioProcessorEditor : public tsq::EditorBase
{
public:
    explicit PellackAudioProcessorEditor (PellackAudioProcessor& p);

private:
    void addDetectorControls();
    void addTimeControls();
    void addOutputControls();

    // The time knobs show milliseconds, which depend on the style; their parameters are percentages.
    juce::String attackKnobText() const;
    juce::String releaseKnobText() const;
    void refreshTimeKnobs();
    void styleChanged (int style);

    void paintCanvas (juce::Graphics& g) override;
    void tick() override;

    PellackAudioProcessor& pellack;
    const tsq::RawParameter linkTime { apvts, comp::id::linkTime };
    CompHistory history;
    GrMeter grMeter;
    tsq::ModeTabs styleTabs;
    tsq::Knob* attackKnob = nullptr;
    tsq::Knob* releaseKnob = nullptr;
    bool isShownLinked = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PellackAudioProcessorEditor)
};
