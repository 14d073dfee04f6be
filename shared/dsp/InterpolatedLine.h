#pragma once

#include "shared/dsp/SampleRing.h"

namespace tsq
{
/** A delay line for one channel that is read between its samples, along a Catmull-Rom cubic. */
class InterpolatedLine
{
public:
    void prepare (double maxDelaySamples)
    {
        maxDelay = maxDelaySamples;
        ring.prepare (static_cast<int> (maxDelay) + numTaps);
    }

    void reset() noexcept { ring.reset(); }
    void push (float x) noexcept { ring.push (x); }

    /** The delay counts from the sample that is pushed next. A double: seconds back, a float has no fraction left. */
    float read (double delaySamples) const noexcept
    {
        const auto position = std::min (std::max (minDelay, delaySamples), maxDelay);
        const auto age = static_cast<int> (position);
        const auto t = static_cast<float> (position - age);
        const auto p0 = ring.at (age - 1), p1 = ring.at (age), p2 = ring.at (age + 1), p3 = ring.at (age + 2);

        const auto slope = 0.5f * (p2 - p0);
        const auto square = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
        const auto cube = 0.5f * (p3 - p0) + 1.5f * (p1 - p2);
        return p1 + t * (slope + t * (square + t * cube));
    }

private:
    static constexpr int numTaps = 4;
    static constexpr double minDelay = 2.0; // Keeps the newest tap in the written past.

    SampleRing ring;
    double maxDelay = minDelay;
};
} // namespace tsq
