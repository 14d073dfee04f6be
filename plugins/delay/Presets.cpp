/*
 * Lists the factory presets as pairs of parameter id and value. The values are in the parameters'
 * own units, such as hertz, percent or a choice's index, and not normalised to 0 to 1. Time is a
 * knob position: 7 means 10 + 7 * 14.9 = 114.3 ms, but with Sync on it picks a note division
 * instead.
 */
#include "plugins/delay/Presets.h"

#include "plugins/delay/Parameters.h"

namespace delay
{
std::vector<PresetManager::FactoryPreset> factoryPresets()
{
    // The indices follow the order of the choices in createLayout, and must move with it.
    constexpr float tape = 0, analog = 1, digital = 2, on = 1;

    // clang-format off
    return {
        { "Slap Tape",
          { { id::style, tape }, { id::time, 7 }, { id::feedback, 15 }, { id::mix, 25 }, { id::modulation, 10 },
            { id::lowCut, 150 }, { id::highCut, 8000 } } },
        { "Dub Ping-Pong",
          { { id::style, analog }, { id::sync, on }, { id::pingPong, on }, { id::time, 50 }, { id::feedback, 60 },
            { id::mix, 35 }, { id::lowCut, 250 }, { id::highCut, 6000 } } },
        { "Vocal Ducked Slap",
          { { id::style, tape }, { id::time, 8 }, { id::feedback, 20 }, { id::mix, 30 }, { id::lowCut, 180 },
            { id::highCut, 9000 }, { id::duckAmount, 60 }, { id::duckRelease, 200 } } },
        { "Worn Cassette",
          { { id::style, tape }, { id::time, 24 }, { id::feedback, 45 }, { id::mix, 30 }, { id::modulation, 35 },
            { id::lowCut, 220 }, { id::highCut, 4500 } } },
        { "Crystal Eighths",
          { { id::style, digital }, { id::sync, on }, { id::time, 30 }, { id::feedback, 40 }, { id::mix, 25 },
            { id::lowCut, 120 } } },
        { "Endless Tape",
          { { id::style, tape }, { id::time, 34 }, { id::feedback, 92 }, { id::mix, 35 }, { id::modulation, 20 },
            { id::lowCut, 180 }, { id::highCut, 5500 }, { id::duckAmount, 30 } } },
    };
    // clang-format on
}
} // namespace delay
