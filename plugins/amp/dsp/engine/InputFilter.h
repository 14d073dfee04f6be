#pragma once

#include "plugins/amp/dsp/engine/Cascade.h"
#include "plugins/amp/dsp/engine/Controls.h"
#include "shared/dsp/OnePole.h"

namespace amp
{
/** Splits off the lows that a bass amplifier keeps clean, limits the band of the rest and scales it to volts. */
class InputFilter
{
public:
    void prepare (double newRate) noexcept;
    void reset() noexcept;
    void configure (Model, const Controls&) noexcept;

    /** Also writes the band below the split into lows. */
    void process (float* __restrict samples, float* __restrict lows, int numSamples) noexcept;

private:
    double rate = 384000.0;
    bool feedsBassAmp = false;
    float drivenLows = 1.0f;
    Cascade<2> splitLp, splitHp; // Linkwitz-Riley, so that the bands add up flat.
    tsq::OnePole inputLp;
    tsq::Biquad tightHp;
};
} // namespace amp
