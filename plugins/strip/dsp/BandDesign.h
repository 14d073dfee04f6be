#pragma once

#include "shared/dsp/Biquad.h"
#include "shared/dsp/CutoffLimit.h"

#include <algorithm>

namespace strip
{
inline constexpr int numBands = 5; // In each of the two equalisers.

enum class BandType
{
    lowShelf,
    peak,
    highShelf
};

/** The filter of one band. The sound and the screen's curves both come from here. */
inline tsq::BiquadCoeffs designBand (BandType type, double freqHz, double gainDb, double sampleRate) noexcept
{
    constexpr double shelfQ = 0.707, peakQ = 0.9;
    constexpr double lowestHz = 2.0;

    const auto hz = std::max (lowestHz, std::min (freqHz, tsq::maxCutoffRatio * sampleRate));

    if (type == BandType::peak)
        return tsq::BiquadCoeffs::peak (hz, peakQ, gainDb, sampleRate);

    return type == BandType::lowShelf ? tsq::BiquadCoeffs::lowShelf (hz, shelfQ, gainDb, sampleRate)
                                      : tsq::BiquadCoeffs::highShelf (hz, shelfQ, gainDb, sampleRate);
}
} // namespace strip
