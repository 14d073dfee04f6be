#pragma once

#include "plugins/amp/PluginProcessor.h"
#include "shared/ui/Gesture.h"

namespace amp
{
/** The graphic equaliser's faders. The Command key makes a drag fine, and lets it pass 0 dB without snapping. */
class FaderBank : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit FaderBank (KyrrelAudioProcessor& p);

    /** Moves the faders one step towards their parameters. */
    void update();

    /** Every band to 0 dB, each as an undo step of its own. */
    void flatten();

    /** What stands under a fader: its frequency, or its gain while it is hovered or dragged. */
    juce::String labelOf (int band) const;

    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent& e) override { setHover (bandAt (e.position.x)); }
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;

private:
    static constexpr int noBand = -1;

    juce::Rectangle<float> plot() const;
    float bandWidth() const;
    float xFor (int band) const;
    float yFor (float db) const;
    int bandAt (float x) const;

    bool isActive (int band) const { return band == dragBand || band == hoverBand; }
    void setHover (int band);

    juce::Path responseLine() const;
    void paintGrid (juce::Graphics& g) const;
    void paintSlots (juce::Graphics& g) const;
    void paintCap (juce::Graphics& g, int band) const;
    void paintLabel (juce::Graphics& g, int band) const;

    const RawParameters& params;
    std::array<juce::RangedAudioParameter*, numGeqBands> bands {};
    std::array<float, numGeqBands> shownDb {};
    bool bass = false, eqOn = false;

    tsq::Gesture drag;
    float dragStartDb = 0.0f;
    int hoverBand = noBand, dragBand = noBand;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FaderBank)
};
} // namespace amp
