#pragma once

#include <cmath>
#include <numbers>

namespace tsq
{
/** A sine of fixed frequency, as a point that is rotated a little each sample: four products in place of a call.
    In double its radius drifts by less than a millionth in a day. */
class SineLfo
{
public:
    /** Keeps the phase. */
    void setFrequency (double hz, double rate) noexcept
    {
        const auto step = 2.0 * std::numbers::pi * hz / rate;
        stepSin = std::sin (step);
        stepCos = std::cos (step);
    }

    double sine() const noexcept { return sin; }
    double cosine() const noexcept { return cos; }

    void advance() noexcept
    {
        const auto nextSin = sin * stepCos + cos * stepSin;
        cos = cos * stepCos - sin * stepSin;
        sin = nextSin;
    }

private:
    double sin = 0.0, cos = 1.0;
    double stepSin = 0.0, stepCos = 1.0;
};
} // namespace tsq
