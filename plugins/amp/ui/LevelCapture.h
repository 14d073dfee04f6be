#pragma once

#include "plugins/amp/PluginProcessor.h"
#include "shared/ui/MessageLine.h"

namespace amp
{
/** Listens to the player for five seconds, then sets Input so that the hardest note peaks at the target. */
class LevelCapture
{
public:
    static constexpr float targetPeakDb = -12.0f;

    LevelCapture (KyrrelAudioProcessor& p, tsq::MessageLine& line) : processor (p), messageLine (line) {}

    /** Starts from silence, even in the middle of a capture. */
    void start();

    void tick();

    /** What to show on the button that starts it: the countdown, while there is one. */
    juce::String buttonText() const;

private:
    void finish();

    KyrrelAudioProcessor& processor;
    tsq::MessageLine& messageLine;
    int ticksLeft = 0;
    float capturedPeak = 0.0f;
};
} // namespace amp
