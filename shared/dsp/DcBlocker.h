#pragma once

#include <cmath>
#include <numbers>

namespace tsq
{
/** One zero at DC and one pole at 8 Hz. In double, since at oversampled rates the pole lies very close to 1. */
struct DcBlocker
{
    static constexpr double cornerHz = 8.0;

    void prepare (double rate) noexcept
    {
        coef = std::exp (-2.0 * std::numbers::pi * cornerHz / rate);
        reset();
    }

    void reset() noexcept { lastIn = lastOut = 0.0; }

    double process (double x) noexcept
    {
        lastOut = coef * lastOut + (x - lastIn);
        lastIn = x;
        return lastOut;
    }

    double coef = 0.999;
    double lastIn = 0.0;
    double lastOut = 0.0;
};
} // namespace tsq
