/*
 * Turns a stage's component values into per-sample coefficients, then iterates to the state it
 * holds in silence. settle relies on the coefficients, and reset copies what settle finds, so the
 * order in prepare matters.
 */
#include "plugins/amp/dsp/engine/Triode.h"

#include "shared/dsp/OnePole.h"

namespace amp
{
void Triode::prepare (const Spec& spec, double sampleRate) noexcept
{
    const auto dt = 1.0 / sampleRate;

    table = spec.table;
    drive = spec.drive;
    kLeak = dt / (spec.cc * spec.rg);
    kGrid = dt * spec.drive / (spec.cc * spec.rs);
    // With kc at 0, vkKept is 1 and the cathode term stays at its rest value.
    kc = table->fixedBias && spec.ck > 0.0 ? dt / spec.ck : 0.0;
    vkKept = 1.0 - kc / spec.rk;
    kOut = tsq::onePoleWeightForHz (spec.lowpassHz, sampleRate);

    settle (spec.rk);
    reset();
}

// A trickle of grid current flows even at rest and shifts the table's operating point. Starting there would thump.
void Triode::settle (double rk) noexcept
{
    constexpr int numSteps = 400;
    // Partial steps damp the loop, since a higher vcRest lowers the very conduction that raises
    // it.
    constexpr double relaxation = 0.3;

    iq = table->restCurrent;
    vkRest = table->fixedBias ? table->biasVoltage : table->gridOnset;
    vcRest = 0.0;

    for (int step = 0; step < numSteps; ++step)
    {
        const auto overOnset = -vcRest * drive - vkRest;
        const auto conduction = conductionAt (overOnset);

        // Where leak and grid current balance in process; the time step cancels, leaving drive *
        // rg / rs.
        vcRest += (kGrid / kLeak * conduction - vcRest) * relaxation;
        iq += (currentAt (overOnset, conduction) - iq) * relaxation;

        if (table->fixedBias)
            vkRest += (iq * rk - vkRest) * relaxation;
    }
}
} // namespace amp
