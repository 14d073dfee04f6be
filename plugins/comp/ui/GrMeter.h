#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The gain reduction, on a ladder of lights or under a sprung needle. */
class GrMeter : public juce::Component
{
public:
    enum class Face
    {
        ladder,
        needle
    };

    GrMeter() { setInterceptsMouseClicks (false, false); }

    void setFace (Face newFace);

    /** One step of the face's ballistics. A reduction is positive. */
    void tick (float reductionDb);

    float getShownDb() const noexcept { return shownDb; }

    void paint (juce::Graphics& g) override;

private:
    void paintLadder (juce::Graphics& g) const;
    void paintDial (juce::Graphics& g) const;

    Face face = Face::ladder;
    float shownDb = 0.0f;
    float velocity = 0.0f; // The needle's, in dB for each tick.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrMeter)
};
