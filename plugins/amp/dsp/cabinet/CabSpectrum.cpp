/*
 * Works out a built-in cabinet's level in dB at any frequency. The constructor turns the shape
 * into spline knots and a list of resonances, which stay constant from then on. A query adds three
 * independent parts: the spline through the knots, the sum of the resonances, and a tilt that
 * depends on the microphone's place.
 */
#include "plugins/amp/dsp/cabinet/CabSpectrum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace amp
{
namespace
{
constexpr double square (double x) noexcept { return x * x; }

/** A linear congruential generator of our own, since the cabinets' sound depends on every number that it gives. */
class Dice
{
public:
    explicit Dice (int seed) : state (static_cast<std::uint64_t> (seed)) {}

    double between (double low, double high) noexcept
    {
        // The state wraps modulo 2^64. Its bits 16 to 47 become a fraction from 0 to just under 1.
        state = state * 25214903917u + 11u;
        return low + (high - low) * std::ldexp (static_cast<std::uint32_t> (state >> 16), -32);
    }

private:
    std::uint64_t state;
};
} // namespace

CabSpectrum::CabSpectrum (const CabModel::Shape& shape, float micPosition, float micDistance)
    : knots (knotsOf (shape)),
      modes (modesOf (shape)),
      mic (micPosition),
      distance (micDistance)
{
}

std::vector<CabSpectrum::Mode> CabSpectrum::modesOf (const CabModel::Shape& shape)
{
    constexpr double firstGuitarHz = 190.0, firstBassHz = 130.0, endHz = 9000.0;
    constexpr double minSpacing = 1.1, maxSpacing = 1.22, minQ = 3.0, maxQ = 10.0;
    constexpr double breakUpHz = 1500.0, sizeBelow = 0.8, sizeAbove = 1.5; // A cone that breaks up rings more.

    Dice dice (shape.seed);
    std::vector<Mode> found;

    // The order of the draws is part of the sound: Q, then gain, then the step to the next mode. A
    // guitar cabinet's first mode is at 190 Hz, so its second lies between 209 and 231.8 Hz.
    for (auto hz = shape.bass ? firstBassHz : firstGuitarHz; hz < endHz; hz *= dice.between (minSpacing, maxSpacing))
    {
        const auto q = dice.between (minQ, maxQ);
        // A resonance of 2 dB allows 1.6 dB either way up to 1500 Hz and 3 dB above.
        const auto sizeDb = shape.resonance * (hz > breakUpHz ? sizeAbove : sizeBelow);
        found.push_back ({ hz, q, dice.between (-sizeDb, sizeDb) });
    }

    return found;
}

// Each slope is the harmonic mean of its neighbours' (Fritsch and Butland), so the outline never overshoots a point.
std::vector<CabSpectrum::Knot> CabSpectrum::knotsOf (const CabModel::Shape& shape)
{
    std::vector<Knot> found;

    for (const auto& [hz, db] : shape.points)
        found.push_back ({ std::log2 (hz), db, 0.0 });

    const auto slopeAfter = [&] (size_t i)
    { return (found[i + 1].db - found[i].db) / (found[i + 1].octave - found[i].octave); };

    // The end knots keep a slope of 0, as does a peak, a dip or a flat stretch, where the product
    // isn't positive. Slopes of 2 and 6 dB per octave give 3.
    for (size_t i = 1; i + 1 < found.size(); ++i)
        if (const auto before = slopeAfter (i - 1), after = slopeAfter (i); before * after > 0.0)
            found[i].dbPerOctave = 2.0 * before * after / (before + after);

    return found;
}

// A cubic Hermite spline over octaves.
double CabSpectrum::outlineDb (double hz) const noexcept
{
    const auto octave = std::log2 (hz);
    // The first knot strictly above the frequency, so the width below is never 0. Outside the
    // knots the nearest end's level holds, which takes at least one knot.
    const auto to = std::find_if (knots.begin(), knots.end(), [=] (const auto& knot) { return knot.octave > octave; });

    if (to == knots.begin())
        return to->db;

    const auto from = std::prev (to);

    if (to == knots.end())
        return from->db;

    const auto width = to->octave - from->octave;
    const auto t = (octave - from->octave) / width;

    // The first term blends the levels with no slope at either end. The second is 0 at both ends
    // and adds the knots' slopes, which the width converts from octaves to t.
    return std::lerp (from->db, to->db, t * t * (3.0 - 2.0 * t))
           + width * t * (1.0 - t) * ((1.0 - t) * from->dbPerOctave - t * to->dbPerOctave);
}

double CabSpectrum::resonancesDb (double hz) const noexcept
{
    double sum = 0.0;

    // The bracket is 0 at the mode's own frequency, which gets the full gain. Half is left where
    // the bracket times Q reaches 1, so a higher Q is narrower.
    for (const auto& mode : modes)
        sum += mode.gainDb / (1.0 + square ((hz / mode.freq - mode.freq / hz) * mode.q));

    return sum;
}

// A cone beams its highs, so its edge is darker; a directional microphone loses its lows with distance.
double CabSpectrum::microphoneDb (double hz) const noexcept
{
    constexpr double lowsHz = 170.0, highsHz = 1900.0, highsOrder = 2.4, biteHz = 3600.0, biteOctaves = 0.55;

    // Weights from 0 to 1: lows is a half at 170 Hz and highs at 1900 Hz, while bite is a bell
    // around 3600 Hz.
    const auto lows = 1.0 / (square (hz / lowsHz) + 1.0);
    const auto highs = 1.0 / (std::pow (highsHz / hz, highsOrder) + 1.0);
    const auto bite = std::exp (-square (std::log2 (hz / biteHz) / biteOctaves));

    const auto atCentreDb = 3.5 * highs + 0.8 * bite;
    const auto atEdgeDb = -7.5 * highs - 1.2 * bite + 1.5 * lows;
    const auto closeDb = 1.5 * lows;
    const auto farDb = -4.5 * lows - 1.5 * highs;

    // Well above the bite, moving from centre to edge takes the highs from 3.5 to -7.5 dB, and
    // halfway gives -2 dB.
    return std::lerp (atCentreDb, atEdgeDb, mic) + std::lerp (closeDb, farDb, distance);
}
} // namespace amp
