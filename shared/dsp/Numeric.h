#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tsq
{
inline constexpr float nepersPerDb = 0.115129255f; // ln 10 / 20
inline constexpr float dbPerNeper = 8.685889f;
inline constexpr float silentGain = 1.0e-7f; // -140 dB

inline float dbToGain (float db) noexcept { return std::exp (db * nepersPerDb); }
inline float gainToDb (float gain) noexcept { return dbPerNeper * std::log (std::max (gain, silentGain)); }

/** For whatever feeds a state that the output does not reveal, and that no reset would therefore reach. */
inline float finiteOrZero (float x) noexcept { return std::isfinite (x) ? x : 0.0f; }

inline bool allFinite (const float* samples, int numSamples) noexcept
{
    constexpr std::uint32_t exponentBits = 0x7f800000;
    std::uint32_t found = 0;

    for (int i = 0; i < numSamples; ++i) // On the bits and without an early exit, so that it vectorises.
    {
        std::uint32_t bits = 0;
        std::memcpy (&bits, samples + i, sizeof (bits));
        found |= (bits & exponentBits) == exponentBits ? 1u : 0u;
    }

    return found == 0;
}

/** tanh within 1e-6: Lambert's continued fraction, cut after eleven terms. Branch-free, and a NaN stays one. */
inline float fastTanh (float x) noexcept
{
    constexpr float reachesOneAt = 7.5f;
    x = std::min (std::max (x, -reachesOneAt), reachesOneAt);

    const auto s = x * x;
    const auto odd = 13749310575.0f + s * (1964187225.0f + s * (64324260.0f + s * (675675.0f + s * (2145.0f + s))));
    const auto even =
        13749310575.0f + s * (6547290750.0f + s * (413513100.0f + s * (7567560.0f + s * (45045.0f + s * 66.0f))));
    return x * odd / even;
}
} // namespace tsq
