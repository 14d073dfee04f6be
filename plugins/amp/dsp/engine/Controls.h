#pragma once

#include <array>

namespace amp
{
/** In the order of the "Amp" parameter's choices. */
enum class Model
{
    guitarClean,
    guitarCrunch,
    guitarLead,
    bassClean,
    bassTube,
    bassGrind
};

inline constexpr int numModels = 6;

constexpr bool isBass (Model model) noexcept { return model >= Model::bassClean; }

/** In the order of the "Pedal Type" parameter's choices. */
enum class PedalType
{
    overdrive808,
    bender,
    rodent
};

inline constexpr int numGeqBands = 7;

/** The engine's settings for one block. Values without a unit run from 0 to 1. */
struct Controls
{
    static constexpr float gateOffDb = -90.0f;

    float gateDb = gateOffDb;
    float gateReleaseMs = 45.0f;
    bool compOn = false;
    float comp = 0.4f;
    PedalType pedalType = PedalType::overdrive808;
    bool geqOn = false;
    std::array<float, numGeqBands> geqDb {};
    float tightHz = 20.0f;
    float pedalOn = 0.0f; // 0 or 1; a number, because it glides.
    float pedalDrive = 0.3f;
    float pedalTone = 0.5f;
    float pedalLevelDb = 0.0f;
    float gain = 0.5f;
    float bass = 0.5f;
    float mid = 0.5f;
    float treble = 0.5f;
    float presence = 0.5f;
    float depth = 0.4f;
    float master = 0.5f;
    float sag = 0.5f;
    float cleanLows = 0.0f;

    bool operator== (const Controls&) const = default;
};
} // namespace amp
