#pragma once

#include "shared/dsp/InterpolatedLine.h"
#include "shared/dsp/SineLfo.h"

#include <array>

namespace tsq
{
/** The memory of a stereo echo, and the two ways in which its read point follows a change of time. Either way takes
    over from where the other stands. For each sample, read once and then push. */
class EchoLines
{
public:
    using Frame = std::array<float, 2>;
    using Offsets = std::array<double, 2>; // Added to each channel's delay, in samples.

    static constexpr float minTimeMs = 1.0f, maxTimeMs = 6480.0f;

    void prepare (double newSampleRate, double wowDepthMs);
    void reset() noexcept;

    /** The first time after a reset is taken at once. */
    void setTimeMs (float ms) noexcept;

    double delaySamples() const noexcept { return currentDelay; }

    /** As on tape: the read point glides, which bends the pitch, and wavers with wow and flutter. */
    Frame readGliding (Offsets offsets = {}) noexcept
    {
        glideStage += (targetDelay - glideStage) * glideWeight;
        currentDelay += (glideStage - currentDelay) * glideWeight;
        crossfading = false;

        const auto delay = currentDelay + wow.sine() * wowDepth + flutter.sine() * flutterDepth;
        wow.advance();
        flutter.advance();
        return readAt (delay, offsets);
    }

    /** Fades from one fixed tap to the next, which keeps the pitch. A time that arrives meanwhile waits its turn. */
    Frame readCrossfading (Offsets offsets = {}) noexcept
    {
        if (! crossfading && std::abs (targetDelay - currentDelay) > smallestMove)
        {
            nextDelay = targetDelay;
            fadePos = 0.0f;
            crossfading = true;
        }

        auto frame = readAt (currentDelay, offsets);

        if (crossfading)
            frame = fadeTowardsNextTap (frame, offsets);

        glideStage = currentDelay;
        return frame;
    }

    void push (Frame frame) noexcept
    {
        lines[0].push (frame[0]);
        lines[1].push (frame[1]);
    }

private:
    static constexpr double smallestMove = 0.01; // In samples.

    Frame readAt (double delay, Offsets offsets) const noexcept
    {
        return { lines[0].read (delay + offsets[0]), lines[1].read (delay + offsets[1]) };
    }

    Frame fadeTowardsNextTap (Frame oldTap, Offsets offsets) noexcept;

    std::array<InterpolatedLine, 2> lines;
    double sampleRate = 44100.0;

    // In samples, and in double: in float the glide would stall milliseconds short of its target.
    double targetDelay = 0.0, currentDelay = 0.0, nextDelay = 0.0, glideStage = 0.0;
    double glideWeight = 1.0;

    SineLfo wow, flutter;
    double wowDepth = 0.0, flutterDepth = 0.0;

    float fadePos = 0.0f, fadeStep = 1.0f;
    bool crossfading = false;
};

/** How many echoes sound, the first included, until a loop of this gain (below 1) has fallen by 60 dB. */
double audibleRepeats (double loopGain) noexcept;
} // namespace tsq
