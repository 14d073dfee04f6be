#pragma once

#include "plugins/amp/dsp/engine/Controls.h"

namespace amp
{
/** Glides the controls towards the host's values, one step for each control update. */
class ControlSmoother
{
public:
    void prepare (double updatesPerSecond) noexcept;
    void snapTo (const Controls& target) noexcept { smoothed = target; }

    /** Returns whether any control changed. A new pedal type waits until pedalMix shows the old one has faded out. */
    bool step (const Controls& target, float pedalMix) noexcept;

    const Controls& get() const noexcept { return smoothed; }

private:
    void glide (float& value, float target) const noexcept;
    void stepPedalSwitch (const Controls& target, float pedalMix) noexcept;

    Controls smoothed;
    float smoothing = 1.0f;
};
} // namespace amp
