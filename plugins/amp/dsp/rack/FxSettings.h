#pragma once

#include "shared/dsp/EchoColour.h"

namespace amp
{
// The types stand in the order of their parameters' choices. Amounts without a unit run from 0 to 1.

struct ModulationSettings
{
    enum class Type
    {
        chorus,
        flanger,
        vibrato
    };

    bool on = false;
    Type type = Type::chorus;
    float rateHz = 1.0f;
    float depth = 0.0f;
    float voice = 0.0f;
    float mix = 0.0f;
};

struct EchoSettings
{
    using Type = tsq::EchoMedium;

    bool on = false;
    Type type = Type::tape;
    float timeMs = 250.0f;
    float repeats = 0.0f;
    float duck = 0.0f;
    float mix = 0.0f;
};

struct SpaceSettings
{
    enum class Type
    {
        plate,
        hall,
        spring
    };

    bool on = false;
    Type type = Type::plate;
    float decay = 0.0f;
    float tone = 0.0f;
    float mix = 0.0f;
};

/** All that the effects rack is told, read once a block. */
struct FxSettings
{
    ModulationSettings modulation;
    EchoSettings echo;
    SpaceSettings reverb;
};
} // namespace amp
