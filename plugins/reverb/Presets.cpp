#include "plugins/reverb/Presets.h"

#include "plugins/reverb/Parameters.h"

namespace reverb
{
std::vector<PresetManager::FactoryPreset> factoryPresets()
{
    constexpr float plate = 0, hall = 1, room = 2, spring = 3;

    // clang-format off
    return {
        { "Vocal Plate",
          { { id::style, plate }, { id::preDelay, 25 }, { id::size, 45 }, { id::mix, 18 },
            { id::lowCut, 200 }, { id::highCut, 10000 }, { id::damping, 30 } } },
        { "Snare Plate",
          { { id::style, plate }, { id::preDelay, 5 }, { id::size, 35 }, { id::mix, 22 },
            { id::lowCut, 280 }, { id::highCut, 12000 }, { id::damping, 15 } } },
        { "Big Hall",
          { { id::style, hall }, { id::preDelay, 30 }, { id::size, 50 }, { id::mix, 25 },
            { id::lowCut, 120 }, { id::highCut, 11000 }, { id::damping, 25 } } },
        { "Cathedral Pad",
          { { id::style, hall }, { id::preDelay, 45 }, { id::size, 78 }, { id::mix, 40 },
            { id::lowCut, 180 }, { id::highCut, 8500 }, { id::damping, 35 } } },
        { "Ducked Room",
          { { id::style, room }, { id::preDelay, 5 }, { id::size, 55 }, { id::mix, 30 },
            { id::duckAmount, 45 }, { id::duckRelease, 250 } } },
        { "Drum Booth",
          { { id::style, room }, { id::preDelay, 0 }, { id::size, 25 }, { id::mix, 25 },
            { id::lowCut, 80 }, { id::highCut, 13000 }, { id::damping, 20 } } },
        { "Surf Spring",
          { { id::style, spring }, { id::preDelay, 0 }, { id::size, 50 }, { id::mix, 32 },
            { id::lowCut, 150 }, { id::highCut, 9000 }, { id::damping, 20 } } },
    };
    // clang-format on
}
} // namespace reverb
