/*
 * Builds the factory presets as lists of parameter IDs with values. Small helpers turn a band and
 * a plain number into one such entry, so that the table reads in dB, percent and Hz. A preset
 * lists only some of the parameters, and its numbers must lie within the ranges that
 * createLayout() sets.
 */
#include "plugins/drive/Presets.h"

#include "plugins/drive/Parameters.h"

namespace drive
{
namespace
{
using Entry = PresetManager::Values::value_type;

// Unscoped, so that the names convert to the band index, counted from 0, that the ID functions
// take.
enum Band
{
    lows,
    lowMids,
    mids,
    highMids,
    highs
};

// The choice is stored as its index, so this rests on ShaperType having the same order as the
// names in addBand().
Entry type (Band band, ShaperType shaper) { return { id::bandType (band), static_cast<float> (shaper) }; }
Entry driveDb (Band band, float db) { return { id::bandDrive (band), db }; }
Entry mix (Band band, float percent) { return { id::bandMix (band), percent }; }
Entry levelDb (Band band, float db) { return { id::bandGain (band), db }; }
// Sets the crossover at the band's upper edge: topHz (lows, 110) writes 110 to "xover1". Not for
// highs, which has no upper edge: createLayout() adds no crossover for its index.
Entry topHz (Band band, float hz) { return { id::crossover (band), hz }; }
} // namespace

std::vector<PresetManager::FactoryPreset> createPresets()
{
    using enum ShaperType;

    // clang-format off
    return {
        { "Warm Glue",      { type (lows, tapeSat), driveDb (lows, 4),
                              type (lowMids, warmTube), driveDb (lowMids, 6),
                              type (mids, warmTube), driveDb (mids, 5),
                              type (highMids, tapeSat), driveDb (highMids, 3) } },

        { "Bass Grit",      { topHz (lows, 110), driveDb (lows, 3),
                              topHz (lowMids, 450), type (lowMids, fetOverdrive), driveDb (lowMids, 12),
                              type (mids, fetOverdrive), driveDb (mids, 15), mix (mids, 70),
                              driveDb (highMids, 6),
                              levelDb (highs, -4) } },

        { "Vocal Presence", { type (mids, warmTube), driveDb (mids, 8), mix (mids, 60),
                              type (highMids, tapeSat), driveDb (highMids, 9), mix (highMids, 55),
                              type (highs, tapeSat), driveDb (highs, 6), levelDb (highs, 1.5f) } },

        { "Drum Smasher",   { type (lows, tapeSat), driveDb (lows, 9),
                              type (lowMids, hardClip), driveDb (lowMids, 10), mix (lowMids, 60),
                              type (mids, fetOverdrive), driveDb (mids, 14),
                              type (highMids, fetOverdrive), driveDb (highMids, 12),
                              driveDb (highs, 6) } },

        { "Lo-Fi Crusher",  { driveDb (lows, 4),
                              type (lowMids, bitcrush), driveDb (lowMids, 16),
                              type (mids, bitcrush), driveDb (mids, 18),
                              type (highMids, bitcrush), driveDb (highMids, 18),
                              type (highs, bitcrush), driveDb (highs, 20), levelDb (highs, -9) } },

        { "Fuzz Wall",      { type (lows, warmTube), driveDb (lows, 8),
                              type (lowMids, fuzz), driveDb (lowMids, 20),
                              type (mids, fuzz), driveDb (mids, 22),
                              type (highMids, fuzz), driveDb (highMids, 16),
                              levelDb (highs, -8) } },
    };
    // clang-format on
}
} // namespace drive
