/*
 * Holds the four fixed sets of reverb settings and turns the size and damping controls into decay
 * figures for whichever set is chosen. The sets live in a constant array, so the reference that
 * get returns stays valid and can be kept.
 */
#include "shared/dsp/ReverbStyle.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr ReverbStyle plate {
    .lineMs = { 13.1f, 16.7f, 19.9f, 23.3f, 27.1f, 31.3f, 35.9f, 41.1f },
    .diffuserMs = { 3.1f, 4.7f, 7.3f, 1.9f }, .diffusion = 0.72f,
    .minT60 = 0.5f, .maxT60 = 6.0f, .highRatio = 0.8f,
    .modulationMs = 0.12f, .modulationHz = 0.9f,
    .diffusedLevel = 0.55f, .width = 1.0f, .toneHz = 20000.0f, .outputGain = 0.8f,
};

// The last line is the longest of the four styles: with its swing of up to 2 * 0.45 ms it reaches
// 98.8 ms, which longestLineSeconds in ReverbNetwork.cpp has to cover.
constexpr ReverbStyle hall {
    .lineMs = { 43.7f, 49.9f, 56.3f, 63.1f, 70.7f, 78.1f, 87.3f, 97.9f },
    .diffuserMs = { 7.9f, 11.3f, 17.1f, 5.3f }, .diffusion = 0.66f,
    .minT60 = 1.0f, .maxT60 = 14.0f, .highRatio = 0.55f,
    .modulationMs = 0.45f, .modulationHz = 0.45f,
    .tapCount = 8,
    .tapMs   = { 11.3f,  19.7f, 27.1f, 35.9f, 43.3f, 54.7f,  66.1f, 79.3f },
    .tapGain = { 0.62f, -0.55f,  0.5f, 0.44f, -0.4f, 0.34f, -0.29f, 0.24f },
    .earlyLevel = 0.55f, .width = 1.0f, .toneHz = 16000.0f, .outputGain = 0.88f,
};

constexpr ReverbStyle room {
    .lineMs = { 7.9f, 9.7f, 11.9f, 13.7f, 15.7f, 17.9f, 20.3f, 23.9f },
    .diffuserMs = { 1.7f, 2.9f, 4.3f, 1.1f }, .diffusion = 0.6f,
    .minT60 = 0.15f, .maxT60 = 1.6f, .highRatio = 0.5f,
    .modulationMs = 0.08f, .modulationHz = 0.7f,
    .tapCount = 8,
    .tapMs   = {  1.9f, 4.3f,   6.7f,  9.1f,  12.7f, 16.3f, 21.1f,  27.7f },
    .tapGain = { 0.85f, 0.7f, -0.62f, 0.55f, -0.46f, 0.38f,  0.3f, -0.22f },
    .earlyLevel = 0.95f, .width = 0.8f, .toneHz = 14000.0f, .outputGain = 0.7f,
};

// The three taps fall at the times of the first, third and last lines.
constexpr ReverbStyle spring {
    .lineMs = { 33.1f, 36.7f, 41.9f, 45.3f, 53.9f, 59.3f, 66.7f, 74.1f },
    .diffuserMs = { 0.9f, 1.3f, 2.1f, 0.7f }, .diffusion = 0.35f,
    .minT60 = 0.7f, .maxT60 = 4.5f, .highRatio = 0.6f,
    .modulationMs = 0.2f, .modulationHz = 1.3f,
    .tapCount = 3,
    .tapMs   = { 33.1f, 41.9f, 74.1f },
    .tapGain = {  0.9f, -0.7f, 0.45f },
    .earlyLevel = 0.6f, .width = 0.45f, .toneHz = 4600.0f, .outputGain = 1.55f, .isSpring = true,
};
// clang-format on

constexpr std::array<ReverbStyle, ReverbStyle::numStyles> styles { plate, hall, room, spring };
} // namespace

const ReverbStyle& ReverbStyle::get (int index) noexcept { return styles[std::clamp (index, 0, numStyles - 1)]; }

float ReverbStyle::decaySeconds (float size) const noexcept
{
    // Equal steps of size multiply the time by equal factors: the hall at 50 gives 14 to the power
    // 0.5, or 3.7 s, not the 7.5 s halfway between its ends.
    return minT60 * std::pow (maxT60 / minT60, size / 100.0f);
}

float ReverbStyle::highDecayRatio (float damping) const noexcept
{
    // Full damping leaves 15 percent of highRatio, 0.0825 for the hall. For dampings from 0 to 100
    // the four styles stay inside the clamp.
    return std::clamp (highRatio * (1.0f - 0.85f * damping / 100.0f), 0.05f, 0.95f);
}
