/*
 * Holds the strings by which the processor, the editor and the factory presets reach the same
 * parameters, and declares the function that builds them. The C++ name and the string may differ,
 * as keyLowCut and "sc_hpf" do; it is the string that identifies the parameter.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace comp::id // Saved projects and automation hold these strings: add, never rename.
{
inline constexpr auto bypass = "bypass";
inline constexpr auto style = "style";
inline constexpr auto compression = "compression";
inline constexpr auto attack = "attack";
inline constexpr auto release = "release";
inline constexpr auto linkTime = "link_time";
inline constexpr auto mix = "mix";
inline constexpr auto autoGain = "auto_gain";
inline constexpr auto trim = "trim";
inline constexpr auto keyLowCut = "sc_hpf";
inline constexpr auto keyHighCut = "sc_lpf";
inline constexpr auto externalKey = "sc_ext_enable";
inline constexpr auto lookahead = "lookahead_enable";
inline constexpr auto keyListen = "key_listen";
inline constexpr auto autoRelease = "auto_release";
} // namespace comp::id

namespace comp
{
juce::AudioProcessorValueTreeState::ParameterLayout createLayout();
} // namespace comp
