/*
 * Describes the drive plugin to the shared product tests through one row, with a helper that
 * drives its bands equally.
 */
#include "plugins/drive/PluginProcessor.h"
#include "tests/support/Product.h"

namespace
{
using namespace drive;

test::Values everyBandDriven (float driveDb)
{
    test::Values values;

    // The loop goes by numBands, while the name of the load that uses it says five, so the two
    // have to change together.
    for (int band = 0; band < numBands; ++band)
        values[id::bandDrive (band)] = driveDb;

    return values;
}

const test::ProductRow row ({
    .name = "Sorvane",
    .create = [] { return std::make_unique<SorvaneAudioProcessor>(); },
    .numParameters = 32,
    .numPresets = 6,
    .busy = { .preset = "Drum Smasher" },
    .loads = { { "defaults", {}, 480.0 },
               { "five tube bands at 12 dB", { .values = everyBandDriven (12.0f) }, 760.0 } },
    .views = { { "default", { .preset = "Drum Smasher" } },
               { "crushed", { "Lo-Fi Crusher", { { id::bandBypass (0), 1.0f }, { id::bandType (1), 4.0f } } } } },
});
} // namespace
