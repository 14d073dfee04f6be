#pragma once

#include "plugins/amp/dsp/engine/Controls.h"
#include "plugins/amp/dsp/engine/Pedals.h"
#include "plugins/amp/dsp/engine/SwitchFade.h"

#include <variant>

namespace amp
{
/** The chosen drive pedal with its level knob and footswitch. */
class PedalStage
{
public:
    void prepare (double newRate) noexcept;

    /** Puts in a fresh circuit, which needs configuring. */
    void reset() noexcept;

    void configure (const Controls&) noexcept;
    void snapFade() noexcept { mix.snap(); }
    void process (float* samples, int numSamples) noexcept;

    float getMix() const noexcept { return mix.current(); }

private:
    template <typename Circuit>
    void run (Circuit&, float* __restrict samples, int numSamples) noexcept;

    double rate = 384000.0;
    PedalType type = PedalType::overdrive808;
    std::variant<Pedal808, BenderPedal, RodentPedal> pedal;
    SwitchFade mix { /* fadeMs */ 6.0, /* offBelow */ 1.0e-5f };
    float level = 1.0f;
};
} // namespace amp
