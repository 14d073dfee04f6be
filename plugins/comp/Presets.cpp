/*
 * Lists the factory presets as pairs of parameter id and value. The processor passes the list to
 * its base class on construction.
 */
#include "plugins/comp/Presets.h"

#include "plugins/comp/Parameters.h"
#include "plugins/comp/dsp/CompStyle.h"

namespace comp
{
std::vector<PresetManager::FactoryPreset> createPresets()
{
    using namespace id;
    constexpr float punch = CompStyle::punch, dynamic = CompStyle::dynamic, smooth = CompStyle::smooth,
                    warm = CompStyle::warm;

    // Values are in the parameters' own units: percentages, hertz for keyLowCut, and 1 for a
    // switch that is on. Times depend on the style, so changing a preset's style changes them too:
    // attack 30 is about 10 ms in Smooth, but 0.2 ms in Dynamic.
    return {
        { "Vocal Smooth",
          { { style, smooth }, { compression, 45 }, { attack, 30 }, { release, 45 }, { keyLowCut, 90 } } },
        { "Vocal Up Front",
          { { style, dynamic }, { compression, 50 }, { attack, 55 }, { release, 30 }, { keyLowCut, 110 } } },
        { "Punchy Drum Bus",
          { { style, punch }, { compression, 45 }, { attack, 70 }, { release, 35 }, { keyLowCut, 120 } } },
        { "Parallel Smash", { { style, dynamic }, { compression, 85 }, { attack, 15 }, { release, 15 }, { mix, 35 } } },
        { "Glue (Bus Comp)",
          { { style, punch },
            { compression, 25 },
            { attack, 75 },
            { autoRelease, 1 },
            { mix, 85 },
            { keyLowCut, 80 } } },
        { "Bass Leveler",
          { { style, smooth }, { compression, 55 }, { attack, 40 }, { release, 40 }, { keyLowCut, 30 } } },
        { "Master Velvet",
          { { style, warm }, { compression, 20 }, { attack, 65 }, { release, 35 }, { keyLowCut, 60 } } },
    };
}
} // namespace comp
