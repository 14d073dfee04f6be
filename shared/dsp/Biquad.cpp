/*
 * Designs second-order filters from a frequency, a Q and, for some, a gain, and computes the gain
 * of a finished section at a frequency. A design derives its corner terms, forms six raw
 * coefficients and divides them by a0, which leaves five. The low and high variants share one
 * formula and differ by a sign.
 */
#include "shared/dsp/Biquad.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace tsq
{
namespace
{
double radiansPerSample (double hz, double rate) noexcept { return 2.0 * std::numbers::pi * hz / rate; }
// The square root of the linear gain, hence 40 and not 20: 12 dB gives about 2, and the designs
// apply it twice to reach about 4.
double halfGain (double gainDb) noexcept { return std::pow (10.0, gainDb / 40.0); }

/** The two terms that every cookbook design starts from. */
struct Corner
{
    // Q must be above zero. Between 0 and half the rate the sine is positive, and so is alpha,
    // which keeps the poles inside the unit circle.
    Corner (double hz, double q, double rate) noexcept
        : cosine (std::cos (radiansPerSample (hz, rate))),
          alpha (std::sin (radiansPerSample (hz, rate)) / (2.0 * q))
    {
    }

    double cosine, alpha;
};

BiquadCoeffs normalised (double b0, double b1, double b2, double a0, double a1, double a2) noexcept
{
    return { b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0 };
}

// A high-side design is the low-side one mirrored about a quarter of the rate: the cosine and the odd terms flip.
constexpr double lowSide = 1.0, highSide = -1.0;

BiquadCoeffs pass (double side, Corner corner) noexcept
{
    const auto span = 1.0 - side * corner.cosine;
    // a1 takes no side: mirroring flips both the cosine and the odd term, and the two cancel. At
    // DC the low pass gives 2 span / 2 span = 1, and the high pass 0.
    return normalised (span / 2.0, side * span, span / 2.0, 1.0 + corner.alpha, -2.0 * corner.cosine,
                       1.0 - corner.alpha);
}

// At 0 dB, a is 1 and the numerator equals the denominator, so the signal passes unchanged.
BiquadCoeffs shelf (double side, Corner corner, double gainDb) noexcept
{
    const auto a = halfGain (gainDb);
    const auto cosine = side * corner.cosine;
    const auto beta = 2.0 * std::sqrt (a) * corner.alpha;
    const auto zeros = (a + 1.0) - (a - 1.0) * cosine;
    const auto poles = (a + 1.0) + (a - 1.0) * cosine;

    return normalised (a * (zeros + beta), side * 2.0 * a * ((a - 1.0) - (a + 1.0) * cosine), a * (zeros - beta),
                       poles + beta, side * -2.0 * ((a - 1.0) + (a + 1.0) * cosine), poles - beta);
}
} // namespace

BiquadCoeffs BiquadCoeffs::lowPass (double hz, double q, double rate) noexcept
{
    return pass (lowSide, { hz, q, rate });
}

BiquadCoeffs BiquadCoeffs::highPass (double hz, double q, double rate) noexcept
{
    return pass (highSide, { hz, q, rate });
}

BiquadCoeffs BiquadCoeffs::peak (double hz, double q, double gainDb, double rate) noexcept
{
    const auto [cosine, alpha] = Corner { hz, q, rate };
    const auto a = halfGain (gainDb);
    // At the centre frequency the gain comes to (alpha * a) / (alpha / a) = a * a, whatever the Q.
    return normalised (1.0 + alpha * a, -2.0 * cosine, 1.0 - alpha * a, 1.0 + alpha / a, -2.0 * cosine,
                       1.0 - alpha / a);
}

BiquadCoeffs BiquadCoeffs::lowShelf (double hz, double q, double gainDb, double rate) noexcept
{
    return shelf (lowSide, { hz, q, rate }, gainDb);
}

BiquadCoeffs BiquadCoeffs::highShelf (double hz, double q, double gainDb, double rate) noexcept
{
    return shelf (highSide, { hz, q, rate }, gainDb);
}

double BiquadCoeffs::magnitudeAt (double hz, double rate) const noexcept
{
    const auto delay = std::polar (1.0, -radiansPerSample (hz, rate));
    // std::norm gives the squared magnitude, so one root over the quotient is enough.
    return std::sqrt (std::norm (b0 + (b1 + b2 * delay) * delay) / std::norm (1.0 + (a1 + a2 * delay) * delay));
}
} // namespace tsq
