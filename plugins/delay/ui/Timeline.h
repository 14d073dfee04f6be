#pragma once

#include "plugins/delay/dsp/Settings.h"

#include <juce_core/juce_core.h>

namespace delay
{
/** What stands where on the echo screen, in milliseconds after the note that was played. */
class Timeline
{
public:
    struct GridLine
    {
        float ms;
        juce::String label; // May be empty.
    };

    struct Repeat
    {
        float ms;
        float level;
        bool isLeft, isRight;
    };

    /** Long enough for five repeats, within limits. */
    explicit Timeline (float delayTimeMs);

    std::vector<GridLine> timeGrid() const;

    /** Empty if the beats would stand less than a pixel apart. */
    std::vector<GridLine> beatGrid (float bpm, float widthPixels) const;

    std::vector<Repeat> repeats (const Settings& settings) const;

    const float delayMs, spanMs;

private:
    int numLinesEvery (float stepMs) const;
};
} // namespace delay
