#pragma once

#include <algorithm>
#include <array>
#include <cmath>

// The power stage's curves. Through exp, log and cbrt they would cost more than all the triodes.
namespace amp
{
/** knee * ln (1 + e^(x / knee)): max (x, 0) with a rounded corner.

    The rounding is tabulated in cubic pieces. Straight ones would bend the gain of quiet signals.
*/
class SoftPlus
{
public:
    explicit SoftPlus (double knee);

    float operator() (float x) const noexcept
    {
        const auto magnitude = std::abs (x);
        const auto position = std::min (lastPosition, magnitude * piecesPerUnit);
        const auto index = static_cast<int> (position);
        const auto t = position - static_cast<float> (index);
        const auto& c = pieces[index];
        return (0.5f * (x + magnitude) + (c[0] + t * c[1])) + t * t * (c[2] + t * c[3]);
    }

private:
    std::array<std::array<float, 4>, 128> pieces {};
    float piecesPerUnit;
    float lastPosition = static_cast<float> (pieces.size() - 1);
};

/** 1 / cbrt (x) for x from 1 to 2, within 1e-6: a straight line and two of Newton's steps. */
inline float inverseCubeRoot (float x) noexcept
{
    const auto refine = [third = x * (1.0f / 3.0f)] (float r) { return r * (4.0f / 3.0f - third * r * r * r); };
    return refine (refine (1.1873f - 0.2021f * x));
}

/** x / (1 + |x / ceiling|^order)^(1 / order): the higher the order, the harder the knee. */
template <int order>
requires (order == 3 || order == 6) float softClip (float x, float ceiling) noexcept
{
    // The loss against a hard clipper is the same for a ratio and for its inverse, so no ratio need exceed 1.
    const auto magnitude = std::abs (x);
    const auto perLarger = 1.0f / std::max (magnitude, ceiling);
    const auto ratio = std::min (magnitude, ceiling) * perLarger;
    const auto cube = ratio * ratio * ratio;
    const auto loss = order == 3 ? inverseCubeRoot (1.0f + cube) : std::sqrt (inverseCubeRoot (1.0f + cube * cube));
    return x * ceiling * perLarger * loss;
}
} // namespace amp
