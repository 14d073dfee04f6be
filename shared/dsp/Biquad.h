#pragma once

namespace tsq
{
/** A second-order section with a0 divided out. In double: in float, low corners at high rates err by decibels. */
struct BiquadCoeffs
{
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;

    // The designs of Robert Bristow-Johnson's Audio EQ Cookbook. The frequency must lie below half the rate.
    static BiquadCoeffs lowPass (double hz, double q, double rate) noexcept;
    static BiquadCoeffs highPass (double hz, double q, double rate) noexcept;
    static BiquadCoeffs peak (double hz, double q, double gainDb, double rate) noexcept;
    static BiquadCoeffs lowShelf (double hz, double q, double gainDb, double rate) noexcept;
    static BiquadCoeffs highShelf (double hz, double q, double gainDb, double rate) noexcept;

    /** The linear gain for a sine of this frequency. */
    double magnitudeAt (double hz, double rate) const noexcept;

    bool operator== (const BiquadCoeffs&) const = default;
};

/** One channel's memory, in transposed direct form II. Apart from the coefficients, so that channels share them. */
struct BiquadState
{
    void reset() noexcept { s1 = s2 = 0.0; }

    double process (const BiquadCoeffs& c, double x) noexcept
    {
        const auto y = c.b0 * x + s1;
        s1 = (c.b1 * x + s2) - c.a1 * y;
        s2 = c.b2 * x - c.a2 * y;
        return y;
    }

    double s1 = 0.0, s2 = 0.0;
};

/** A section for one channel. */
struct Biquad
{
    void reset() noexcept { state.reset(); }
    double process (double x) noexcept { return state.process (coeffs, x); }

    BiquadCoeffs coeffs;
    BiquadState state;
};
} // namespace tsq
