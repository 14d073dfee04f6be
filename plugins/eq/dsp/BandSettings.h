#pragma once

#include <array>

// Both enumerations are in the order of their choice parameters.
enum class EQBandType
{
    Bell,
    LowShelf,
    HighShelf,
    HighPass,
    LowPass
};

namespace eq
{
enum class BandTarget
{
    Stereo,
    Mid,
    Side,
    Left,
    Right
};

inline constexpr int numBands = 10, numTypes = 5, numTargets = 5;

template <typename Type>
using PerBand = std::array<Type, numBands>;

/** The pass filters have no gain, and so nothing for the dynamics to lower. */
constexpr bool hasGain (EQBandType type) noexcept
{
    return type != EQBandType::HighPass && type != EQBandType::LowPass;
}

struct DynamicsSettings
{
    float thresholdDb = -24.0f;
    float rangeDb = 6.0f;
    float attackMs = 5.0f;
    float releaseMs = 100.0f;

    bool operator== (const DynamicsSettings&) const = default;
};

struct BandSettings
{
    /** Whether the dynamics are switched on and have a gain to act on. */
    bool ducks() const noexcept { return dynamic && hasGain (type); }

    EQBandType type = EQBandType::Bell;
    BandTarget target = BandTarget::Stereo;
    float freqHz = 1000.0f;
    float gainDb = 0.0f;
    float q = 0.7f;
    bool on = true;
    bool solo = false;
    bool dynamic = false;
    DynamicsSettings dynamics;
};
} // namespace eq
