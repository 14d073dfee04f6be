#pragma once

#include "plugins/delay/dsp/Settings.h"
#include "shared/processor/ParameterHelpers.h"

namespace delay::id // Saved projects and automation hold these strings: add, never rename.
{
inline constexpr auto style = "style";
inline constexpr auto bypass = "bypass";
inline constexpr auto sync = "sync";
inline constexpr auto pingPong = "pingpong";
inline constexpr auto time = "time";
inline constexpr auto feedback = "feedback";
inline constexpr auto mix = "mix";
inline constexpr auto lowCut = "hpf";
inline constexpr auto highCut = "lpf";
inline constexpr auto modulation = "mod";
inline constexpr auto duckExternal = "duck_sc_enable";
inline constexpr auto duckAmount = "duck_amount";
inline constexpr auto duckRelease = "duck_release";
} // namespace delay::id

namespace delay
{
juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

/** The time that a position of the Time knob, 0 to 100, stands for while Sync is off. */
juce::String textTime (float position);

/** The parameters' present values, for any thread. */
class Parameters
{
public:
    explicit Parameters (const juce::AudioProcessorValueTreeState& tree) : state (tree) {}

    Settings read (float bpm) const noexcept;

private:
    const juce::AudioProcessorValueTreeState& state;

public:
    const tsq::RawParameter style { state, id::style }, sync { state, id::sync }, pingPong { state, id::pingPong },
        time { state, id::time }, feedback { state, id::feedback }, mix { state, id::mix },
        lowCut { state, id::lowCut }, highCut { state, id::highCut }, modulation { state, id::modulation },
        duckExternal { state, id::duckExternal }, duckAmount { state, id::duckAmount },
        duckRelease { state, id::duckRelease };
};
} // namespace delay
