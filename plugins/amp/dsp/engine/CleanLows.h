#pragma once

#include "plugins/amp/dsp/engine/Controls.h"
#include "plugins/amp/dsp/engine/Follower.h"

#include <cmath>

namespace amp
{
/** Rides the level of the lows that go around a bass amplifier, so that they stay as even as its distorted sound. */
class CleanLows
{
public:
    void prepare (double rate) noexcept
    {
        envelope.setTimesMs (peakAttackMs, releaseMs, rate);
        envelope.attack *= attackSlowing;
    }

    void reset() noexcept { envelope.level = 0.0f; }

    void configure (Model model, const Controls& controls) noexcept
    {
        gain = isBass (model) ? controls.cleanLows * fullGain : 0.0f;
    }

    bool isOn() const noexcept { return gain > 0.0f; }

    void process (float* __restrict lows, int numSamples) noexcept
    {
        for (int i = 0; i < numSamples; ++i)
            lows[i] *= gain / (envelope.follow (std::abs (lows[i])) * riding + divisorAtSilence);
    }

private:
    static constexpr double peakAttackMs = 0.8, releaseMs = 45.0;
    static constexpr float attackSlowing = 0.1f; // Following each cycle of a low note would distort it.
    static constexpr float fullGain = 2.6f, riding = 2.4f, divisorAtSilence = 0.55f;

    Follower envelope;
    float gain = 0.0f;
};
} // namespace amp
