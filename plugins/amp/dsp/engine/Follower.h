#pragma once

#include "shared/dsp/OnePole.h"

#include <algorithm>

namespace amp
{
/** A one-pole that rises faster than it falls. */
struct Follower
{
    void setTimesMs (double attackMs, double releaseMs, double rate) noexcept
    {
        attack = static_cast<float> (tsq::onePoleWeightForMs (attackMs, rate));
        release = static_cast<float> (tsq::onePoleWeightForMs (releaseMs, rate));
    }

    float follow (float x) noexcept
    {
        // As the attack is the faster weight, the larger step is the right one either way, and no branch is missed.
        const auto distance = x - level;
        return level += std::max (distance * attack, distance * release);
    }

    float attack = 1.0f;
    float release = 1.0f;
    float level = 0.0f;
};
} // namespace amp
