/*
 * Compares the processor's harmonics with recorded levels, row by row, to catch an unintended
 * change of sound. Each row builds its own rig from a model, an optional pedal and an input level,
 * plays a 1 kHz sine and measures the steady end of the output at four frequencies. Nothing
 * carries over from one row to the next.
 */
#include "plugins/amp/PluginProcessor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using namespace amp;
using namespace test;

constexpr double quiet = -std::numeric_limits<double>::infinity(); // Below the floor of float rounding.
constexpr double floorDb = -110.0, toleranceDb = 0.05;
constexpr double harmonicsHz[] { 1000.0, 2000.0, 3000.0, 5000.0 };
constexpr int noPedal = -1;

// The levels at which each model and pedal were voiced, for a 1 kHz sine in both channels, with no cabinet and no
// room and, for the basses, no clean lows. A change that moves one of these changes what every saved preset sounds
// like.
constexpr struct
{
    // Both are the numeric values of their choice parameters. The pedal types are covered on model
    // 1 alone, at -20 dB.
    int model, pedalType;
    double inputDb;
    double levelsDb[std::size (harmonicsHz)];
} voicings[] {
    { 0, noPedal, -40.0, { -41.028, -90.743, quiet, quiet } },
    { 0, noPedal, -20.0, { -21.288, -51.108, -61.079, -93.232 } },
    { 0, noPedal, -6.0, { -12.835, -29.053, -27.547, -33.812 } },
    { 1, noPedal, -40.0, { -30.529, -66.547, -83.984, quiet } },
    { 1, noPedal, -20.0, { -18.626, -45.558, -24.945, -30.946 } },
    { 1, noPedal, -6.0, { -17.846, -45.482, -22.590, -25.689 } },
    { 2, noPedal, -40.0, { -21.889, -37.842, -34.499, -49.136 } },
    { 2, noPedal, -20.0, { -20.239, -30.904, -26.598, -34.255 } },
    { 2, noPedal, -6.0, { -19.456, -31.811, -25.191, -30.824 } },
    { 3, noPedal, -40.0, { -40.528, -103.931, quiet, quiet } },
    { 3, noPedal, -20.0, { -20.531, -63.945, -101.036, quiet } },
    { 3, noPedal, -6.0, { -6.612, -35.881, -58.583, -95.344 } },
    { 4, noPedal, -40.0, { -36.544, -91.117, quiet, quiet } },
    { 4, noPedal, -20.0, { -16.800, -51.438, -55.716, -95.084 } },
    { 4, noPedal, -6.0, { -8.940, -35.757, -19.824, -29.638 } },
    { 5, noPedal, -40.0, { -22.375, -54.230, -50.932, -77.015 } },
    { 5, noPedal, -20.0, { -15.439, -46.390, -25.054, -32.106 } },
    { 5, noPedal, -6.0, { -18.282, -39.958, -23.499, -29.140 } },
    { 1, 0, -20.0, { -17.892, -50.854, -22.569, -25.573 } },
    { 1, 1, -20.0, { -18.040, -41.396, -22.642, -25.491 } },
    { 1, 2, -20.0, { -17.964, -53.026, -22.454, -25.104 } },
};

TEST (KyrrelModels, SoundAsTheyWereVoiced)
{
    // Two seconds are played but just the last half second is measured, which leaves 1.5 s for the
    // start to settle.
    const auto played = samplesIn (2.0), measured = 24000; // 500 whole periods, so the harmonics do not leak.

    for (size_t row = 0; row < std::size (voicings); ++row)
    {
        const auto& v = voicings[row];
        Values values { { id::model, static_cast<float> (v.model) },
                        { id::cab, static_cast<float> (CabChoice::off) },
                        { id::room, 0.0f } };

        // Relies on the basses following the guitars in the enumeration, so models 3, 4 and 5 get
        // this setting.
        if (v.model >= static_cast<int> (Model::bassClean))
            values[id::cleanLows] = 0.0f;

        if (v.pedalType != noPedal)
            values.insert ({ { id::pedal, 1.0f }, { id::pedalType, static_cast<float> (v.pedalType) } });

        Rig<KyrrelAudioProcessor> rig (values);
        const auto output = lastOf (rig.play (sine (1000.0, v.inputDb, played)), measured);

        for (size_t h = 0; h < std::size (harmonicsHz); ++h)
        {
            const auto levelDb = toneDb (output, harmonicsHz[h]);
            const auto where = testing::Message()
                               << "row " << row + 1 << " (model " << v.model << ", pedal type " << v.pedalType
                               << ", input " << v.inputDb << " dB), at " << harmonicsHz[h] << " Hz";

            // The infinity serves as a marker and could not pass a comparison within a tolerance.
            // In the first row, 3 kHz and 5 kHz must therefore lie below -110 dB, while a recorded
            // -103.931 dB is still compared exactly to within 0.05 dB.
            if (v.levelsDb[h] == quiet)
                EXPECT_LT (levelDb, floorDb) << where;
            else
                EXPECT_NEAR (levelDb, v.levelsDb[h], toleranceDb) << where;
        }
    }
}
} // namespace
