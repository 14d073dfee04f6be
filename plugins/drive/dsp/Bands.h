#pragma once

#include <array>

namespace drive
{
inline constexpr int numBands = 5;
inline constexpr int numCrossovers = numBands - 1;

// Both from low to high.
template <typename Item>
using PerBand = std::array<Item, numBands>;

template <typename Item>
using PerCrossover = std::array<Item, numCrossovers>;

/** In the order of the type parameter's choices. */
enum class ShaperType
{
    warmTube,
    tapeSat,
    fetOverdrive,
    hardClip,
    fuzz,
    bitcrush
};

inline constexpr int numShaperTypes = static_cast<int> (ShaperType::bitcrush) + 1;

/** One band's controls, as the user sees them. */
struct BandSettings
{
    ShaperType type = ShaperType::warmTube;
    float driveDb = 0.0f;
    float mixPercent = 100.0f;
    float levelDb = 0.0f;
    bool bypassed = false;

    bool operator== (const BandSettings&) const = default;
};
} // namespace drive
