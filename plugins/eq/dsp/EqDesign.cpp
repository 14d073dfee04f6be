#include "plugins/eq/dsp/EqDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace EqDesign
{
namespace
{
using enum EQBandType;
using std::numbers::pi;
using tsq::BiquadCoeffs;

constexpr double minFreqHz = 10.0, maxFreqRatio = 0.475;
constexpr double maxPoleRadians = 0.96 * pi; // Beyond half the rate a pole would alias.
constexpr double minQ = 0.05;
constexpr float regionEdgeQ = 0.707f, minRegionQ = 0.4f, maxRegionQ = 10.0f;

constexpr double square (double x) noexcept { return x * x; }
double rootOrZero (double x) noexcept { return std::sqrt (std::max (x, 0.0)); }

double radiansPerSample (double hz, double rate) noexcept
{
    return 2.0 * pi * (hz < minFreqHz ? minFreqHz : std::min (hz, maxFreqRatio * rate)) / rate;
}

/** The analogue filter, with frequencies as multiples of the band's. */
struct Prototype
{
    double poleFrequency() const noexcept
    {
        return type == LowShelf ? 1.0 / std::sqrt (a) : type == HighShelf ? std::sqrt (a) : 1.0;
    }

    double poleQ() const noexcept { return type == Bell ? q * a : q; }

    /** The squared magnitude. */
    double powerAt (double frequency) const noexcept
    {
        const auto f2 = square (frequency);
        const auto power = [f2, damping = f2 / square (q)] (double s2, double s1Squared, double s0)
        { return square (s0 - s2 * f2) + s1Squared * damping; }; // Of s2 s^2 + s1 s / q + s0.

        switch (type)
        {
            case Bell:
                return power (1.0, a * a, 1.0) / power (1.0, 1.0 / (a * a), 1.0);
            case LowShelf:
                return a * a * power (1.0, a, a) / power (a, a, 1.0);
            case HighShelf:
                return a * a * power (a, a, 1.0) / power (1.0, a, a);
            case HighPass:
                return square (f2) / power (1.0, 1.0, 1.0);
            case LowPass:
                return 1.0 / power (1.0, 1.0, 1.0);
        }

        return 1.0;
    }

    EQBandType type;
    double q;
    double a; // The square root of the linear gain.
};

BiquadCoeffs impulseInvariantPoles (double radians, double q) noexcept
{
    const auto damping = 0.5 / q;
    const auto radius = std::exp (-damping * radians);
    const auto spread = std::sqrt (std::abs (1.0 - square (damping))) * radians;

    return { .a1 = -2.0 * radius * (damping <= 1.0 ? std::cos (spread) : std::cosh (spread)), .a2 = square (radius) };
}

/** A numerator's squared magnitude, which at any frequency is dc phi0 + nyquist phi1 + cross phi2. */
struct PowerTerms
{
    double dc, nyquist, cross;
};

BiquadCoeffs withZeros (BiquadCoeffs c, const PowerTerms& numerator) noexcept
{
    const auto atDc = rootOrZero (numerator.dc), atNyquist = rootOrZero (numerator.nyquist);
    const auto outerSum = (atDc + atNyquist) / 2.0;

    c.b0 = (outerSum + rootOrZero (square (outerSum) + numerator.cross)) / 2.0;
    c.b1 = (atDc - atNyquist) / 2.0;
    c.b2 = c.b0 > 1.0e-12 ? -numerator.cross / (4.0 * c.b0) : 0.0;
    return c;
}

BiquadCoeffs inverseOf (const BiquadCoeffs& c) noexcept
{
    const auto scale = 1.0 / std::max (c.b0, 1.0e-6);
    return { scale, c.a1 * scale, c.a2 * scale, c.b1 * scale, c.b2 * scale };
}

/** 0 dB at its centre. */
BiquadCoeffs bandPass (double radians, double q) noexcept
{
    const auto alpha = std::sin (radians) / (2.0 * q);
    const auto scale = 1.0 / (1.0 + alpha);
    return { alpha * scale, 0.0, -alpha * scale, -2.0 * std::cos (radians) * scale, (1.0 - alpha) * scale };
}
} // namespace

BiquadCoeffs design (EQBandType type, double sampleRate, float freqHz, float q, float gainDb) noexcept
{
    const auto radians = radiansPerSample (freqHz, sampleRate);
    const Prototype prototype { type, std::max<double> (q, minQ), std::exp (gainDb * (std::numbers::ln10 / 40.0)) };
    auto c = impulseInvariantPoles (std::min (radians * prototype.poleFrequency(), maxPoleRadians), prototype.poleQ());

    const auto phi1 = square (std::sin (radians / 2.0)), phi0 = 1.0 - phi1, phi2 = 4.0 * phi0 * phi1;
    const auto polesAtDc = 1.0 + c.a1 + c.a2, polesAtNyquist = 1.0 - c.a1 + c.a2;

    // As a sum of squares. Written in the three phis, its terms cancel to noise for a low band at a high rate.
    const auto polePowerAtBand = square (polesAtDc - 2.0 * (1.0 + c.a2) * phi1) + square (1.0 - c.a2) * phi2;
    const auto atBand = polePowerAtBand * prototype.powerAt (1.0);

    if (type == HighPass) // Both zeros belong at DC, which leaves one magnitude to match.
    {
        c.b0 = c.b2 = rootOrZero (atBand) / (4.0 * phi1);
        c.b1 = -2.0 * c.b0;
        return c;
    }

    const auto atDc = square (polesAtDc) * prototype.powerAt (0.0);
    const auto atNyquist = square (polesAtNyquist) * prototype.powerAt (pi / radians);
    return withZeros (c, { atDc, atNyquist, (atBand - atDc * phi0 - atNyquist * phi1) / phi2 });
}

BiquadCoeffs designBand (EQBandType type, double sampleRate, float freqHz, float q, float gainDb) noexcept
{
    if (type == HighShelf ? gainDb > 0.0f : (eq::hasGain (type) && gainDb < 0.0f))
        return inverseOf (design (type, sampleRate, freqHz, q, -gainDb));

    return design (type, sampleRate, freqHz, q, gainDb);
}

BiquadCoeffs makeRegion (EQBandType type, double sampleRate, float freqHz, float q) noexcept
{
    if (type == Bell)
        return bandPass (radiansPerSample (freqHz, sampleRate), std::clamp (q, minRegionQ, maxRegionQ));

    // A pass filter's region is what it removes.
    const auto actsBelow = type == LowShelf || type == HighPass;
    return design (actsBelow ? LowPass : HighPass, sampleRate, freqHz, regionEdgeQ, 0.0f);
}
} // namespace EqDesign
