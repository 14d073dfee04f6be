#pragma once

#include "plugins/amp/dsp/engine/Cascade.h"
#include "plugins/amp/dsp/engine/Controls.h"
#include "plugins/amp/dsp/engine/Curves.h"
#include "shared/dsp/OnePole.h"

#include <vector>

namespace amp
{
/** Presence, depth and master, then a push-pull pair of tubes on a supply that sags, or a solid-state limiter. */
class PowerAmp
{
public:
    void prepare (double newRate, int maxSamples);
    void reset() noexcept;
    void configure (Model, const Controls&) noexcept;
    void process (float* __restrict samples, int numSamples) noexcept;

    /** 1 without sag. */
    float getSupply() const noexcept { return supplyLevel.state; }

private:
    void pushPull (float* __restrict samples, float* __restrict ceilings, int numSamples) noexcept;
    void updateWorkingPoint() noexcept;

    SoftPlus tubeCurrent { /* knee */ 0.16 };
    double rate = 384000.0;
    bool isSolidState = false;
    float masterGain = 1.0f, sagScale = 0.0f;
    Cascade<2> tone;

    tsq::OnePole supplyLevel { .state = 1.0f };
    tsq::OnePole supplyBias;
    float supplyGain = 1.0f, workingPoint = 0.0f;
    int samplesToNextWorkingPoint = 0;
    std::vector<float> supplyPerSample;
};
} // namespace amp
