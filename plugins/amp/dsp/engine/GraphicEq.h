#pragma once

#include "plugins/amp/dsp/engine/Cascade.h"
#include "plugins/amp/dsp/engine/Controls.h"
#include "plugins/amp/dsp/engine/SwitchFade.h"

namespace amp
{
/** Seven peaking bands in series, centred for a guitar or for a bass. */
class GraphicEq
{
public:
    /** Bands count from 0. */
    static float hz (int band, bool bass) noexcept;

    void set (const float* gainsDb, bool bass, double sampleRate) noexcept;
    void reset() noexcept { bands.reset(); }
    float process (float x) noexcept { return bands.process (x); }

private:
    Cascade<numGeqBands> bands;
};

/** The graphic equaliser with its switch. It shapes the clean lows like the amplified signal. */
class GraphicEqStage
{
public:
    void prepare (double newRate) noexcept;
    void reset() noexcept;
    void configure (Model, const Controls&) noexcept;
    void snapFade() noexcept { mix.snap(); }

    /** cleanLows is null while there are none. */
    void process (float* __restrict samples, float* __restrict cleanLows, int numSamples) noexcept;

private:
    double rate = 384000.0;
    GraphicEq geq, geqLows;
    SwitchFade mix { /* fadeMs */ 6.0, /* offBelow */ 1.0e-5f };
};
} // namespace amp
