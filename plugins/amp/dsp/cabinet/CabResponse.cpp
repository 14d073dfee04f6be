/*
 * Evaluates an impulse response's power at single frequencies and samples it into a curve in dB.
 * Each of the curve's points runs through the whole response once, so the cost is the number of
 * taps times the number of points.
 */
#include "plugins/amp/dsp/cabinet/CabResponse.h"

#include "shared/dsp/Numeric.h"

#include <numbers>

namespace amp
{
double CabResponse::powerAt (double hz) const noexcept
{
    // Goertzel's recurrence: one real multiplication a tap.
    const auto angle = 2.0 * std::numbers::pi * hz / rate;
    const auto cosine = std::cos (angle);
    double last = 0.0, beforeLast = 0.0;

    for (const auto tap : taps)
    {
        const auto next = (tap - beforeLast) + 2.0 * cosine * last;
        beforeLast = last;
        last = next;
    }

    // The last two states give the transform's value but for a phase factor, which the squared
    // magnitude drops.
    const auto real = last - cosine * beforeLast, imaginary = std::sin (angle) * beforeLast;
    return real * real + imaginary * imaginary;
}

float curveHz (int point) noexcept
{
    // Point 0 gives 30 Hz and point 159 gives 18000 Hz.
    return curveMinHz * std::pow (curveMaxHz / curveMinHz, static_cast<float> (point) / (numCurvePoints - 1));
}

CabCurve curveOf (const CabResponse& response)
{
    CabCurve curve {};

    for (int point = 0; point < numCurvePoints; ++point)
        curve[point] = tsq::gainToDb (static_cast<float> (std::sqrt (response.powerAt (curveHz (point)))));

    return curve;
}
} // namespace amp
