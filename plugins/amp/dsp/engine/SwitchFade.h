#pragma once

#include "shared/dsp/OnePole.h"

namespace amp
{
/** The share of a stage that can be switched on and off, from 0 to 1. */
class SwitchFade
{
public:
    /** At or below the share offBelow, the stage need not run. */
    constexpr SwitchFade (double fadeMs, float offBelow) noexcept : timeMs (fadeMs), threshold (offBelow) {}

    void prepare (double rate) noexcept { share.setTimeMs (timeMs, rate); }
    void setTarget (float newTarget) noexcept { target = newTarget; }
    void snap() noexcept { share.state = target; }

    bool isOff() const noexcept { return share.state <= threshold && target <= threshold; }
    float current() const noexcept { return share.state; }
    float next() noexcept { return share.lowPass (target); }

private:
    double timeMs;
    float threshold;
    float target = 0.0f;
    tsq::OnePole share;
};

inline float blend (float dry, float wet, float share) noexcept { return dry + (wet - dry) * share; }
} // namespace amp
