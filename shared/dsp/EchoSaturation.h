#pragma once

#include "shared/dsp/DcBlocker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

/** What an echo's medium does to each repeat. Both stages are for one channel and leave small signals at unity gain. */
namespace tsq
{
/** tanh (1.2 x) / 1.2, which bounds a loop even at full feedback. Against aliasing, each output is the curve's mean
    between two inputs, taken from its antiderivative (Parker, Zavalishin and Le Bivic, DAFx 2016). */
class TapeSaturation
{
public:
    void reset() noexcept { lastX = lastF = 0.0; }

    float process (float input) noexcept
    {
        const auto x = drive * input;
        const auto f = logCosh (x);
        const auto mean =
            std::abs (x - lastX) > smallestStep ? (f - lastF) / (x - lastX) : std::tanh (0.5 * (x + lastX));

        lastX = x;
        lastF = f;
        return static_cast<float> (mean * (1.0 / drive));
    }

private:
    static constexpr double drive = 1.2;
    static constexpr double smallestStep = 1.0e-4; // Below it the quotient drowns in rounding.

    static double logCosh (double x) noexcept
    {
        const auto size = std::abs (x);
        return size + std::log (0.5 + 0.5 * std::exp (-2.0 * size));
    }

    double lastX = 0.0, lastF = 0.0;
};

/** The clipped, lopsided curve of a bucket-brigade chip: a third harmonic, and a second without its DC. */
class BucketSaturation
{
public:
    void prepare (double rate) noexcept { dcBlock.prepare (rate); }
    void reset() noexcept { dcBlock.reset(); }

    float process (float input) noexcept
    {
        const auto x = std::min (std::max (input, -clipLevel), clipLevel);
        const auto square = x * x;
        return x - oddAmount * square * x - evenAmount * static_cast<float> (dcBlock.process (square));
    }

private:
    static constexpr float clipLevel = 1.5f;
    static constexpr float oddAmount = 0.08f, evenAmount = 0.12f;

    DcBlocker dcBlock;
};

/** A bucket brigade is clocked slower for a longer delay, and its filters close with the clock. */
inline float bucketToneHz (float timeMs, float brightestHz) noexcept
{
    constexpr float hzTimesMs = 1600000.0f, shortestMs = 180.0f, darkestHz = 2200.0f;
    return std::clamp (hzTimesMs / std::max (timeMs, shortestMs), darkestHz, brightestHz);
}
} // namespace tsq
