/*
 * Holds a draggable point for each equaliser band, and a snapshot of what is on the screen. The
 * points lead to the live parameters, while painting reads the snapshot, so a change shows once
 * tick has replaced it.
 */
#pragma once

#include "plugins/strip/ui/EqPicture.h"
#include "shared/processor/TessaroProcessor.h"
#include "shared/ui/Gesture.h"

/** The curves of both equalisers, with a point to drag for each band. */
class EqScreen : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit EqScreen (TessaroProcessor& p);

    /** Repaints if anything that is shown has changed. */
    void tick();

    void paint (juce::Graphics& g) override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;

private:
    /* Not a valid index: check for it before using hover, drag or the result of pointAt on the
       points. */
    static constexpr int none = -1;

    /* Refers to its band and parameters without owning them, so they must outlive the screen. */
    struct Point
    {
        const strip::BandInfo& band;
        juce::RangedAudioParameter& gain;
        juce::RangedAudioParameter& freq;
        tsq::RawParameter moduleBypass;
        bool cut;
    };

    void addPoints (const strip::BandTable& bands, const char* bypassId, bool cut);
    strip::EqPicture currentPicture() const;

    /** The nearest point within reach, or none. */
    int pointAt (juce::Point<float> position) const;
    void setHover (int index);

    void paintGrid (juce::Graphics& g, const strip::EqAxes& axes) const;
    void paintCurves (juce::Graphics& g, const strip::EqAxes& axes) const;
    void paintPoint (juce::Graphics& g, const strip::EqPicture::Band& band, juce::Point<float> centre,
                     bool isHighlighted) const;
    void paintLabel (juce::Graphics& g, const strip::EqPicture::Band& band, juce::Point<float> centre) const;

    TessaroProcessor& proc;
    std::vector<Point> points;
    strip::EqPicture shown;
    /* Kept apart so that a dragged point stays highlighted when the pointer leaves it. Both index
       points and shown.bands alike. */
    int hover = none, drag = none;
    tsq::Gesture gesture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EqScreen)
};
