#pragma once

#include "plugins/drive/dsp/Bands.h"
#include "shared/processor/ParameterHelpers.h"

// Saved projects and automation hold these strings: add, never rename. Indices count from 0, the IDs from 1.
namespace drive::id
{
inline constexpr auto bypass = "bypass";
inline constexpr auto inputGain = "input_gain";
inline constexpr auto outputGain = "output_gain";

inline juce::String crossover (int index) { return "xover" + juce::String (index + 1); }

inline juce::String bandType (int band) { return tsq::bandID (band, "type"); }
inline juce::String bandDrive (int band) { return tsq::bandID (band, "drive"); }
inline juce::String bandMix (int band) { return tsq::bandID (band, "mix"); }
inline juce::String bandGain (int band) { return tsq::bandID (band, "gain"); }
inline juce::String bandBypass (int band) { return tsq::bandID (band, "bypass"); }
} // namespace drive::id

namespace drive
{
juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

/** Reads one band's parameters, on any thread. */
class BandParameters
{
public:
    BandParameters (const juce::AudioProcessorValueTreeState& state, int band);

    BandSettings get() const noexcept;

private:
    tsq::RawParameter type, drive, mix, gain, bypass;
};
} // namespace drive
