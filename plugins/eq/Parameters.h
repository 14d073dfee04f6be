#pragma once

#include "plugins/eq/dsp/BandSettings.h"
#include "shared/processor/ParameterHelpers.h"

namespace eq::id // Saved projects and automation hold these strings: add, never rename.
{
inline constexpr auto bypass = "bypass"; // Of the plug-in, and with bandID() of a band.
inline constexpr auto outputGain = "output_gain";

// Each band has these.
inline constexpr auto type = "type";
inline constexpr auto target = "target";
inline constexpr auto freq = "freq";
inline constexpr auto gain = "gain";
inline constexpr auto q = "q";
inline constexpr auto dynamic = "dynamic_enable";
inline constexpr auto threshold = "dynamic_threshold";
inline constexpr auto range = "dynamic_range";
inline constexpr auto attack = "dynamic_attack";
inline constexpr auto release = "dynamic_release";
inline constexpr auto solo = "solo";
} // namespace eq::id

namespace eq
{
using tsq::bandID;

inline constexpr float maxGainDb = 18.0f, minQ = 0.1f, maxQ = 10.0f;

juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

/** "Band 1" for index 0. */
juce::String bandName (int band);
juce::String textQ (float q);

/** Reads one band's parameters, on any thread. */
class BandParameters
{
public:
    BandParameters (const juce::AudioProcessorValueTreeState& state, int band);

    BandSettings get() const noexcept;

private:
    tsq::RawParameter type, target, freq, gain, q, bypass, solo, dynamic, threshold, range, attack, release;
};
} // namespace eq
