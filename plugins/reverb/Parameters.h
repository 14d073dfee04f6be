#pragma once

#include "plugins/reverb/dsp/Settings.h"
#include "shared/processor/ParameterHelpers.h"

namespace reverb::id // Saved projects and automation hold these strings: add, never rename.
{
inline constexpr auto style = "style";
inline constexpr auto bypass = "bypass";
inline constexpr auto preDelay = "predelay";
inline constexpr auto size = "size";
inline constexpr auto mix = "mix";
inline constexpr auto lowCut = "hpf";
inline constexpr auto highCut = "lpf";
inline constexpr auto damping = "damping";
inline constexpr auto duckExternal = "duck_sc_enable";
inline constexpr auto duckAmount = "duck_amount";
inline constexpr auto duckRelease = "duck_release";
inline constexpr auto freeze = "freeze";
} // namespace reverb::id

namespace reverb
{
juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

/** The parameters' present values, for any thread. */
class Parameters
{
public:
    explicit Parameters (const juce::AudioProcessorValueTreeState& tree) : state (tree) {}

    Settings read() const noexcept;

private:
    const juce::AudioProcessorValueTreeState& state;
    const tsq::RawParameter style { state, id::style }, preDelay { state, id::preDelay }, size { state, id::size },
        mix { state, id::mix }, lowCut { state, id::lowCut }, highCut { state, id::highCut },
        damping { state, id::damping }, freeze { state, id::freeze }, duckExternal { state, id::duckExternal },
        duckAmount { state, id::duckAmount }, duckRelease { state, id::duckRelease };
};
} // namespace reverb
