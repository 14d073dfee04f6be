#pragma once

#include "plugins/amp/dsp/engine/Controls.h"
#include "plugins/amp/dsp/engine/Follower.h"
#include "plugins/amp/dsp/engine/SwitchFade.h"
#include "shared/dsp/OnePole.h"

namespace amp
{
/** A one-knob, soft-knee compressor with make-up gain. A second, slow detector keeps held notes from pumping. */
class Compressor
{
public:
    void prepare (double rate) noexcept;
    void reset() noexcept;
    void configure (const Controls&) noexcept;
    void snapFade() noexcept { mix.snap(); }
    void process (float* __restrict samples, int numSamples) noexcept;

    float getReductionDb() const noexcept { return mix.isOff() ? 0.0f : reductionDb; }

private:
    void detect (float x) noexcept;
    void computeGain() noexcept;

    Follower fast, slow;
    tsq::OnePole gain { .state = 1.0f };
    SwitchFade mix { /* fadeMs */ 15.0, /* offBelow */ 1.0e-4f };
    float thresholdDb = 0.0f;
    float slope = 0.0f;
    float makeUpDb = 0.0f;
    float targetGain = 1.0f;
    float reductionDb = 0.0f;
    int samplesToNextGain = 0;
};
} // namespace amp
