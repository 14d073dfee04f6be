#include "plugins/drive/dsp/Shapers.h"

namespace drive
{
namespace
{
constexpr float makeupShare = 0.65f; // Of the drive, taken back after the curve: keeps the loudness about even.
constexpr float fullyWetAtDb = 2.0f; // The mix fades in up to this drive, so that no drive means an untouched band.
constexpr float maxBits = 16.0f, minBits = 2.0f, bitsLostPerDb = 0.6f;

float smoothstep (float x) noexcept
{
    x = std::clamp (x, 0.0f, 1.0f);
    return (3.0f - 2.0f * x) * x * x;
}
} // namespace

BandSnapshot BandSnapshot::of (const BandSettings& settings) noexcept
{
    const auto bits = std::max (maxBits - bitsLostPerDb * settings.driveDb, minBits);
    const auto wet = smoothstep (settings.driveDb / fullyWetAtDb) * settings.mixPercent / 100.0f;

    return { .pre = tsq::dbToGain (settings.driveDb),
             .post = tsq::dbToGain (-makeupShare * settings.driveDb),
             .wet = settings.bypassed ? 0.0f : wet,
             .gain = settings.bypassed ? 1.0f : tsq::dbToGain (settings.levelDb),
             .q = std::exp2 (bits - 1.0f),
             .type = settings.type };
}

float transfer (const BandSnapshot& band, float x) noexcept
{
    return x + band.wet * (withShaper (band, [&] (auto shaper) { return shaper (x, band.pre, band.post); }) - x);
}
} // namespace drive
