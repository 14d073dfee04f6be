#pragma once

#include "shared/dsp/Biquad.h"

#include <array>

namespace amp
{
inline constexpr double flatQ = 0.707;              // For the high- and low-passes.
inline constexpr double shelfQ = 0.707106781186548; // The steepest shelf without an overshoot.

/** Biquads in series. */
template <int numSections>
struct Cascade
{
    void reset() noexcept
    {
        for (auto& section : sections)
            section.reset();
    }

    void setAll (const tsq::BiquadCoeffs& coeffs) noexcept
    {
        for (auto& section : sections)
            section.coeffs = coeffs;
    }

    float process (float x) noexcept
    {
        double y = x;

        for (auto& section : sections)
            y = section.process (y);

        return static_cast<float> (y);
    }

    std::array<tsq::Biquad, numSections> sections;
};
} // namespace amp
