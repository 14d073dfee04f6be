/*
 * Declares the saturator's parameters with their ranges and defaults, and gathers one band's
 * current values into a struct. The layout and the band readers build their IDs with the same
 * functions, so both sides meet on the same strings. Values stay in dB, percent and Hz here;
 * nothing is converted.
 */
#include "plugins/drive/Parameters.h"

namespace drive
{
namespace
{
// Hosts keep automation as a position within the range, so changing a limit shifts what recorded
// moves mean.
constexpr float maxGainDb = 24.0f, maxDriveDb = 24.0f;

void addBand (tsq::ParameterList& params, int band)
{
    const auto prefix = "B" + juce::String (band + 1);

    // BandParameters::get() casts the chosen index straight to ShaperType, so these names must
    // keep the order of that enum.
    tsq::addChoice (params, id::bandType (band), prefix + " Type",
                    { "Warm Tube", "Tape Sat", "FET Overdrive", "Hard Clip", "Fuzz", "Bitcrush" }, 0);
    tsq::addFloat (params, id::bandDrive (band), prefix + " Drive", 0.0f, maxDriveDb, 0.0f, tsq::textDb);
    tsq::addFloat (params, id::bandMix (band), prefix + " Mix", 0.0f, 100.0f, 100.0f, tsq::textPct);
    tsq::addFloat (params, id::bandGain (band), prefix + " Gain", -maxGainDb, maxGainDb, 0.0f, tsq::textDb);
    tsq::addBool (params, id::bandBypass (band), prefix + " Bypass", false);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
{
    tsq::ParameterList params;

    tsq::addBool (params, id::bypass, "Bypass", false);
    tsq::addFloat (params, id::inputGain, "Input", -maxGainDb, maxGainDb, 0.0f, tsq::textDb);
    tsq::addFloat (params, id::outputGain, "Output", -maxGainDb, maxGainDb, 0.0f, tsq::textDb);

    // The ranges meet but do not overlap, so the crossovers cannot change places.
    tsq::addFloat (params, id::crossover (0), "X-Over Low", 20.0f, 250.0f, 150.0f, tsq::textHz, 90.0f);
    tsq::addFloat (params, id::crossover (1), "X-Over LowMid", 250.0f, 1000.0f, 500.0f, tsq::textHz, 500.0f);
    tsq::addFloat (params, id::crossover (2), "X-Over Mid", 1000.0f, 4000.0f, 2000.0f, tsq::textHz, 2000.0f);
    tsq::addFloat (params, id::crossover (3), "X-Over HighMid", 4000.0f, 12000.0f, 6000.0f, tsq::textHz, 7000.0f);

    for (int band = 0; band < numBands; ++band)
        addBand (params, band);

    return { params.begin(), params.end() };
}

// The state must already hold this band's five parameters, as createLayout() adds them.
BandParameters::BandParameters (const juce::AudioProcessorValueTreeState& state, int band)
    : type (state, id::bandType (band)),
      drive (state, id::bandDrive (band)),
      mix (state, id::bandMix (band)),
      gain (state, id::bandGain (band)),
      bypass (state, id::bandBypass (band))
{
}

BandSettings BandParameters::get() const noexcept
{
    // Designated initialisers must follow the order in which BandSettings declares its members.
    return { .type = static_cast<ShaperType> (type.index (numShaperTypes)),
             .driveDb = drive.get(),
             .mixPercent = mix.get(),
             .levelDb = gain.get(),
             .bypassed = bypass.isOn() };
}
} // namespace drive
