/*
 * Defines the equaliser's parameters and reads them back. createLayout() adds the global ones and
 * then a set for each band, while BandParameters connects to one band's set and get() gathers its
 * values into a BandSettings. Both sides build their IDs with bandID() from the same names, which
 * is what ties a reader to its parameter.
 */
#include "plugins/eq/Parameters.h"

namespace eq
{
namespace
{
constexpr PerBand<float> defaultFreqsHz { 30, 60, 120, 250, 500, 1000, 2000, 4000, 8000, 16000 };
constexpr int numBandsOnAtFirst = 3;

// The dynamic range runs from 0 up, so 6 reads as "6.0 dB".
juce::String textRange (float db) { return juce::String (db, 1) + " dB"; }

void addBand (tsq::ParameterList& params, int band)
{
    // Each ID is made from the band's index, so the same names can serve every band without a
    // clash.
    const auto idOf = [band] (const char* name) { return bandID (band, name); };
    const auto name = bandName (band);

    // The order matters here and for the target below: get() casts the chosen index straight to
    // the enum, so a choice moved here would select another type.
    tsq::addChoice (params, idOf (id::type), name + " Type",
                    { "Bell", "Low Shelf", "High Shelf", "High Pass", "Low Pass" }, 0);
    tsq::addChoice (params, idOf (id::target), name + " Target", { "Stereo", "Mid", "Side", "Left", "Right" }, 0);
    tsq::addFloat (params, idOf (id::freq), name + " Freq", 20.0f, 20000.0f, defaultFreqsHz[band], tsq::textHz, 632.5f);
    tsq::addFloat (params, idOf (id::gain), name + " Gain", -maxGainDb, maxGainDb, 0.0f, tsq::textDb);
    tsq::addFloat (params, idOf (id::q), name + " Q", minQ, maxQ, 0.7f, textQ, 1.0f);
    // The parameter is a bypass, so false means on: indices 0 to 2 start switched on, and the
    // bands from index 3 up start bypassed.
    tsq::addBool (params, idOf (id::bypass), name + " Bypass", band >= numBandsOnAtFirst);
    tsq::addBool (params, idOf (id::dynamic), name + " Dynamic", false);
    tsq::addFloat (params, idOf (id::threshold), name + " Dyn Threshold", -60.0f, 0.0f, -24.0f, tsq::textDb);
    tsq::addFloat (params, idOf (id::range), name + " Dyn Range", 0.0f, 24.0f, 6.0f, textRange);
    tsq::addFloat (params, idOf (id::attack), name + " Dyn Attack", 0.1f, 100.0f, 5.0f, tsq::textMs, 10.0f);
    tsq::addFloat (params, idOf (id::release), name + " Dyn Release", 10.0f, 1000.0f, 100.0f, tsq::textMs, 120.0f);
    tsq::addBool (params, idOf (id::solo), name + " Solo", false);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
{
    tsq::ParameterList params;
    tsq::addBool (params, id::bypass, "Bypass", false);
    tsq::addFloat (params, id::outputGain, "Output", -24.0f, 24.0f, 0.0f, tsq::textDb);

    for (int band = 0; band < numBands; ++band)
        addBand (params, band);

    // The layout takes the parameters over from the list, which must not be used after this.
    return { params.begin(), params.end() };
}

// Bands count from 0 in the code and from 1 in names, so index 0 is "Band 1".
juce::String bandName (int band) { return "Band " + juce::String (band + 1); }
// Two decimals, so the default of 0.7 reads as "0.70".
juce::String textQ (float q) { return juce::String (q, 2); }

// The IDs are built once, here, so that get() has no strings to handle. The state has to hold the
// parameters of this band already.
BandParameters::BandParameters (const juce::AudioProcessorValueTreeState& state, int band)
    : type (state, bandID (band, id::type)),
      target (state, bandID (band, id::target)),
      freq (state, bandID (band, id::freq)),
      gain (state, bandID (band, id::gain)),
      q (state, bandID (band, id::q)),
      bypass (state, bandID (band, id::bypass)),
      solo (state, bandID (band, id::solo)),
      dynamic (state, bandID (band, id::dynamic)),
      threshold (state, bandID (band, id::threshold)),
      range (state, bandID (band, id::range)),
      attack (state, bandID (band, id::attack)),
      release (state, bandID (band, id::release))
{
}

// Reads the parameters anew at each call and returns a plain copy, which does not follow later
// changes.
BandSettings BandParameters::get() const noexcept
{
    // The count of types or targets goes along with each index, and has to match the choices
    // listed in addBand().
    return { .type = static_cast<EQBandType> (type.index (numTypes)),
             .target = static_cast<BandTarget> (target.index (numTargets)),
             .freqHz = freq.get(),
             .gainDb = gain.get(),
             .q = q.get(),
             .on = ! bypass.isOn(),
             .solo = solo.isOn(),
             .dynamic = dynamic.isOn(),
             .dynamics = { threshold.get(), range.get(), attack.get(), release.get() } };
}
} // namespace eq
