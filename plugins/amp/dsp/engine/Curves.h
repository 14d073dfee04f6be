#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

// The power stage's curves, tabulated: computed directly they would cost more than all the triodes.
namespace amp
{
/** A smooth function from 0 to some end, in cubic pieces. Straight pieces would bend the gain of quiet signals. */
class CurveTable
{
public:
    CurveTable (const std::function<double (double)>& curve, float end);

    /** x must not be negative. Beyond the end the last value holds. */
    float operator() (float x) const noexcept
    {
        const auto position = std::min (float { numPieces }, x * piecesPerUnit);
        const auto index = static_cast<int> (position);
        const auto t = position - static_cast<float> (index);
        const auto& c = pieces[index];
        return c[0] + t * (c[1] + t * (c[2] + t * c[3]));
    }

private:
    static constexpr int numPieces = 128;

    float piecesPerUnit;
    std::array<std::array<float, 4>, numPieces + 1> pieces {};
};

/** knee * ln (1 + e^(x / knee)): max (x, 0) with a rounded corner. */
class SoftPlus
{
public:
    explicit SoftPlus (double knee);

    float operator() (float x) const noexcept { return std::max (x, 0.0f) + rounding (std::abs (x)); }

private:
    CurveTable rounding;
};

/** x / (1 + |x / ceiling|^order)^(1 / order): the higher the order, the harder the knee. */
class SoftClipper
{
public:
    explicit SoftClipper (double order);

    float operator() (float x, float ceiling) const noexcept
    {
        // The loss against a hard clipper is the same for a ratio and for its inverse, so the table ends at 1.
        const auto magnitude = std::abs (x);
        const auto perLarger = 1.0f / std::max (magnitude, ceiling);
        return x * ceiling * perLarger * loss (std::min (magnitude, ceiling) * perLarger);
    }

private:
    CurveTable loss;
};
} // namespace amp
