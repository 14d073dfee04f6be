#pragma once

#include <array>
#include <vector>

namespace amp
{
/** A cabinet's impulse response, at a rate of its own. */
struct CabResponse
{
    std::vector<float> taps;
    double rate = 48000.0;

    /** The power gain for a sine of this frequency. */
    double powerAt (double hz) const noexcept;
};

/** A response in dB, at frequencies spaced evenly in octaves. */
inline constexpr int numCurvePoints = 160;
inline constexpr float curveMinHz = 30.0f, curveMaxHz = 18000.0f;
using CabCurve = std::array<float, numCurvePoints>;

float curveHz (int point) noexcept;
CabCurve curveOf (const CabResponse& response);
} // namespace amp
