#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tsq
{
/** A bar for a level (-60 to 0 dBFS, with a falling peak marker) or a gain reduction. Its owner feeds it every tick. */
class MeterStrip : public juce::Component
{
public:
    static constexpr float levelRangeDb = 60.0f;

    MeterStrip() { setInterceptsMouseClicks (false, false); }

    /** One step of the ballistics. A reduction is positive. */
    void update (float db);

    /** The same for a linear peak. */
    void updateFromPeak (float linearPeak);

    // As shares of the strip's length.
    float getLevel() const noexcept { return level; }
    float getPeak() const noexcept { return peak; }

    void paint (juce::Graphics& g) override;

    float rangeDb = 24.0f; // The reduction that fills the strip.
    juce::Colour colour;   // Transparent means the theme's accent.
    bool reduction = false;
    bool vertical = false;

private:
    juce::Point<float> pointAlong (float share) const;

    float level = 0.0f;
    float peak = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterStrip)
};
} // namespace tsq
