#pragma once

#include "plugins/amp/dsp/engine/Cascade.h"
#include "plugins/amp/dsp/engine/Controls.h"
#include "shared/dsp/OnePole.h"

namespace amp
{
/** What a speaker does to the amplifier driving it: its impedance lifts both ends, and its cone limits the lows. */
class SpeakerLoad
{
public:
    void prepare (double newRate) noexcept;
    void reset() noexcept;

    /** For a change of model, which retunes the impedance only. */
    void resetImpedance() noexcept { impedance.reset(); }

    void configure (Model) noexcept;
    void process (float* __restrict samples, int numSamples) noexcept;

private:
    double rate = 384000.0;
    Cascade<2> impedance;
    tsq::OnePole dcBlock, speakerLow;
};
} // namespace amp
