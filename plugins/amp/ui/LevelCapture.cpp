/*
 * Measures the loudest input peak over a fixed number of ticks and derives the Input setting from
 * it. start() arms the countdown, tick() gathers the peaks that arrive through the processor's
 * shared value, and the last tick calls finish().
 */
#include "plugins/amp/ui/LevelCapture.h"

#include "shared/dsp/Numeric.h"
#include "shared/ui/EditorBase.h"
#include "shared/ui/Gesture.h"

namespace amp
{
namespace
{
constexpr int ticksPerSecond = tsq::EditorBase::ticksPerSecond;
constexpr int captureSeconds = 5;
constexpr float quietestPeak = 0.002f; // -54 dBFS
constexpr float clippingPeak = 0.99f;
} // namespace

void LevelCapture::start()
{
    ticksLeft = captureSeconds * ticksPerSecond;
    capturedPeak = 0.0f;
    // Drops any peak left from before the capture.
    processor.capturePeak = 0.0f;
}

void LevelCapture::tick()
{
    if (ticksLeft == 0)
        return;

    // Reading and clearing in one atomic step loses no peak that arrives between the two.
    capturedPeak = std::max (capturedPeak, processor.capturePeak.exchange (0.0f));

    if (--ticksLeft == 0)
        finish();
}

void LevelCapture::finish()
{
    // Both failures leave Input as it was. Otherwise a peak of 0.1, which is -20 dB, sets it to +8
    // dB.
    if (capturedPeak < quietestPeak)
        messageLine.show ("No signal heard. Check the track input and try again.");
    else if (capturedPeak >= clippingPeak)
        messageLine.show ("The recording is clipping. Lower the gain on your interface and try again.");
    else // The peak was taken ahead of the input gain. The parameter's range limits the result.
        tsq::setAsGesture (*processor.apvts.getParameter (id::input), targetPeakDb - tsq::gainToDb (capturedPeak));
}

juce::String LevelCapture::buttonText() const
{
    // The added 1 makes the last second read 1 instead of 0.
    return ticksLeft > 0 ? "Play hard " + juce::String (ticksLeft / ticksPerSecond + 1) : "Set level";
}
} // namespace amp
