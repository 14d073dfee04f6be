#include "plugins/amp/dsp/engine/ToneStack.h"

#include <array>
#include <cmath>

namespace amp
{
namespace
{
using Cubic = std::array<double, 4>; // Lowest power first.

struct TransferFunction
{
    Cubic numerator, denominator;
};

/** The network's nodal analysis, in s. t, m and l are the shares of the treble, mid and bass pots. */
TransferFunction analyse (const ToneStack::Components& components, double t, double m, double l) noexcept
{
    const auto [r1, r2, r3, r4, c1, c2, c3] = components;

    const auto belowWiper = m * r3;
    const auto aboveWiper = l * r2 + (1.0 - m) * r3; // Of the mid pot, with the bass pot in series.
    const auto toGround = aboveWiper + belowWiper;

    // What the numerator and the denominator have in common, for each power of s.
    const auto first = (c1 + c2) * toGround + c3 * belowWiper;
    const auto second = (c1 + c2) * c3 * aboveWiper * belowWiper + c1 * c3 * r1 * belowWiper
                        + c1 * (c2 * r1 + (c2 + c3) * r4) * toGround;
    const auto third = (r1 + r4) * aboveWiper * belowWiper;

    const auto trebleFirst = c1 * r1;
    const auto trebleSecond = c1 * (c2 + c3) * r1 * r4;
    const auto trebleThird = r1 * r4 * aboveWiper;
    const auto allCapacitors = c1 * c2 * c3;

    return { { 0.0, first + t * trebleFirst, second + t * trebleSecond, allCapacitors * (third + t * trebleThird) },
             { 1.0, first + trebleFirst + (c2 + c3) * r4, second + trebleSecond + c2 * c3 * r4 * aboveWiper,
               allCapacitors * (third + trebleThird) } };
}

/** The bilinear transform, without prewarping: all corners lie far below the oversampled rate. */
Cubic discretise (const Cubic& inS, double sampleRate) noexcept
{
    const auto k = 2.0 * sampleRate;
    const auto p0 = inS[0], p1 = inS[1] * k, p2 = inS[2] * k * k, p3 = inS[3] * k * k * k;
    return { p0 + p1 + p2 + p3, 3.0 * p0 + p1 - p2 - 3.0 * p3, 3.0 * p0 - p1 - p2 + 3.0 * p3, p0 - p1 + p2 - p3 };
}
} // namespace

void ToneStack::set (const Components& components, double bass, double mid, double treble, double sampleRate) noexcept
{
    constexpr double bassPotTaper = 3.4;

    const auto analogue = analyse (components, treble, mid, std::exp ((bass - 1.0) * bassPotTaper));
    const auto b = discretise (analogue.numerator, sampleRate);
    const auto a = discretise (analogue.denominator, sampleRate);

    b0 = b[0] / a[0];
    b1 = b[1] / a[0];
    b2 = b[2] / a[0];
    b3 = b[3] / a[0];
    a1 = a[1] / a[0];
    a2 = a[2] / a[0];
    a3 = a[3] / a[0];
}
} // namespace amp
