#pragma once

#include "plugins/drive/dsp/Bands.h"
#include "shared/dsp/Numeric.h"

#include <numbers>

namespace drive
{
/** One band's controls, as the shaper needs them. */
struct BandSnapshot
{
    static BandSnapshot of (const BandSettings& settings) noexcept;

    float pre = 1.0f;   // Gain into the curve.
    float post = 1.0f;  // Gain after it.
    float wet = 0.0f;   // 0 to 1.
    float gain = 1.0f;  // The band's level.
    float q = 32768.0f; // The quantiser's steps between zero and full scale.
    ShaperType type = ShaperType::warmTube;
};

namespace curve
{
inline constexpr float halfPi = std::numbers::pi_v<float> / 2.0f;

inline float warmTube (float v) noexcept { return tsq::fastTanh (v); }
inline float tapeSat (float v) noexcept { return std::atan (v * halfPi) / halfPi; }
inline float hardClip (float v) noexcept { return std::clamp (v, -1.0f, 1.0f); }

// These two treat the halves of the wave differently, and so add even harmonics and DC.
inline float fetOverdrive (float v) noexcept
{
    return tsq::fastTanh (v * (v > 0.0f ? 1.0f : 0.8f)) * (v > 0.0f ? 1.0f : 1.25f);
}

inline float fuzz (float v) noexcept { return v > 0.0f ? 1.0f - std::exp (-v) : std::exp (0.5f * v) - 1.0f; }

template <float (*shape) (float)>
inline constexpr auto driven = [] (float x, float pre, float post) { return shape (pre * x) * post; };
} // namespace curve

/** Hands `use` the band's shaper as a function of (x, pre, post). A loop inside `use` is thus compiled once for each
    type, with no decision left in it. */
template <typename Use>
auto withShaper (const BandSnapshot& band, Use use)
{
    switch (band.type)
    {
        case ShaperType::warmTube:
            return use (curve::driven<curve::warmTube>);
        case ShaperType::tapeSat:
            return use (curve::driven<curve::tapeSat>);
        case ShaperType::fetOverdrive:
            return use (curve::driven<curve::fetOverdrive>);
        case ShaperType::hardClip:
            return use (curve::driven<curve::hardClip>);
        case ShaperType::fuzz:
            return use (curve::driven<curve::fuzz>);
        case ShaperType::bitcrush:
            break;
    }

    return use ([q = band.q] (float x, float, float) { return std::round (q * x) / q; });
}

/** A band's output for a steady input: shaped and mixed, but before its DC blocker and its level. */
float transfer (const BandSnapshot& band, float x) noexcept;
} // namespace drive
