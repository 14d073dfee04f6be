/*
 * Holds one pedal circuit at a time and blends its output, scaled by the level knob, with the dry
 * signal. process() looks up the circuit's type once per call, and run() then works on the
 * concrete type.
 */
#include "plugins/amp/dsp/engine/PedalStage.h"

#include "shared/dsp/Numeric.h"

#include <utility>

namespace amp
{
void PedalStage::prepare (double newRate) noexcept
{
    rate = newRate;
    mix.prepare (rate);
}

void PedalStage::reset() noexcept
{
    switch (type)
    {
        case PedalType::overdrive808:
            pedal = Pedal808 {};
            break;
        case PedalType::bender:
            pedal = BenderPedal {};
            break;
        case PedalType::rodent:
            pedal = RodentPedal {};
            break;
    }
}

void PedalStage::configure (const Controls& controls) noexcept
{
    // The new type is stored before reset() runs, because reset() builds the circuit from it. The
    // fresh circuit then gets its settings from the visit below.
    if (std::exchange (type, controls.pedalType) != controls.pedalType)
        reset();

    std::visit ([&] (auto& circuit) { circuit.configure (controls.pedalDrive, controls.pedalTone, rate); }, pedal);
    level = tsq::dbToGain (controls.pedalLevelDb);
    mix.setTarget (controls.pedalOn);
}

template <typename Circuit>
void PedalStage::run (Circuit& circuit, float* __restrict samples, int numSamples) noexcept
{
    // With the fade off the circuit does not run, and the samples pass unchanged.
    for (int i = 0; i < numSamples && ! mix.isOff(); ++i)
        samples[i] = blend (samples[i], circuit.process (samples[i]) * level, mix.next());
}

void PedalStage::process (float* samples, int numSamples) noexcept
{
    std::visit ([&] (auto& circuit) { run (circuit, samples, numSamples); }, pedal);
}
} // namespace amp
