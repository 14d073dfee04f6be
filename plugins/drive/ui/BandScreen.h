#pragma once

#include "plugins/drive/Parameters.h"
#include "shared/ui/FrequencyAxis.h"
#include "shared/ui/Gesture.h"

/** The five bands on a frequency axis, each glowing with its level, and the crossovers as dividers to drag. */
class BandScreen : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit BandScreen (juce::AudioProcessorValueTreeState& state);

    static juce::Colour bandColour (int band);

    /** One step of the ballistics, towards the processor's band meters. */
    void tick (const drive::PerBand<std::atomic<float>>& meters);

    /** The divider within reach of this position, or -1. */
    int nearest (float x) const;

    /** Centred on its divider, but giving way to a neighbour's label and to the screen's edge. */
    juce::Rectangle<float> labelBounds (int index) const;

    void resized() override { axis.width = static_cast<float> (getWidth()); }
    void paint (juce::Graphics& g) override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent&) override { hover = none; }
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;

private:
    static constexpr int none = -1;

    float crossoverHz (int index) const { return tsq::valueOf (*xovers[index]); }
    float baseline() const;
    float fullHeight() const;
    float responseOf (int band, float hz) const;
    juce::Path outlineOf (int band) const;

    void paintGrid (juce::Graphics& g) const;
    void paintBand (juce::Graphics& g, int band) const;
    void paintDivider (juce::Graphics& g, int index) const;

    drive::PerCrossover<juce::RangedAudioParameter*> xovers {};
    std::vector<drive::BandParameters> bandParams;
    drive::PerBand<float> levels {};
    tsq::FrequencyAxis axis;
    tsq::Gesture gesture;
    int hover = none, drag = none;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BandScreen)
};
