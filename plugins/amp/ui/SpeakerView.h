#pragma once

#include "plugins/amp/PluginProcessor.h"
#include "plugins/amp/ui/IRDropView.h"
#include "shared/ui/Gesture.h"

namespace amp
{
/** A speaker whose cone breathes with the output, and the microphone in front of it: dragged to the right it leaves
    the cone's centre, dragged down it backs away. Without a built-in cabinet there is no microphone. */
class SpeakerView : public IRDropView, public juce::SettableTooltipClient
{
public:
    explicit SpeakerView (KyrrelAudioProcessor& p);

    void tick();

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override { drag.end(); }
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    bool hasMicrophone() const { return processor.getActiveCab() >= 0; }

    juce::Point<float> centre() const { return getLocalBounds().toFloat().getCentre(); }
    float radius() const { return 0.5f * static_cast<float> (getHeight()) - 12.0f; }
    float micTravel() const { return 0.82f * radius(); }

    void paintGrille (juce::Graphics& g) const;
    void paintSpeaker (juce::Graphics& g, float strength) const;
    void paintMicrophone (juce::Graphics& g, juce::Point<float> place) const;

    KyrrelAudioProcessor& processor;
    juce::RangedAudioParameter &micParam, &distanceParam;
    tsq::Gesture drag;

    std::optional<juce::Point<float>> micPlace; // Mic and distance, each from 0 to 1.
    float level = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpeakerView)
};
} // namespace amp
