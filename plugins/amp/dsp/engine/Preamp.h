#pragma once

#include "plugins/amp/dsp/engine/Cascade.h"
#include "plugins/amp/dsp/engine/Controls.h"
#include "plugins/amp/dsp/engine/ToneStack.h"
#include "plugins/amp/dsp/engine/Triode.h"
#include "shared/dsp/OnePole.h"

#include <juce_core/juce_core.h>

#include <array>

namespace amp
{
/** The six preamps: triodes around a gain knob, with a tone stack for guitars and an active equaliser for basses. */
class Preamp
{
public:
    void prepare (double newRate) noexcept;
    void reset() noexcept;
    void configure (Model, const Controls&) noexcept;
    void process (float* __restrict samples, int numSamples) noexcept;

private:
    void configureGain (float gain) noexcept;
    void configureTone (const Controls&) noexcept;

    float gainKnobWithBrightCap (float x) noexcept { return x * knobGain + brightGain * bright.highPass (x); }
    float grind (float x) noexcept;

    juce::SharedResourcePointer<TubeTables> tubes;
    double rate = 384000.0;
    Model model = Model::guitarClean;

    std::array<Triode, 2> clean;
    std::array<Triode, 3> crunch;
    std::array<Triode, 4> lead;
    std::array<Triode, 2> bass; // Only Bass Tube uses the second.

    float knobGain = 0.0f, brightGain = 0.0f;
    tsq::OnePole bright;
    Cascade<2> grindHp;
    tsq::Biquad grindLp;
    ToneStack toneStack;
    Cascade<3> bassEq;
};
} // namespace amp
