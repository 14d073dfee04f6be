/*
 * Keeps a smoothed copy of the controls and moves it a fraction of the way to the target at each
 * step. step() compares the whole copy with its former state, so the engine can leave its stages
 * alone once everything has arrived.
 */
#include "plugins/amp/dsp/engine/ControlSmoother.h"

#include "shared/dsp/OnePole.h"

#include <cmath>

namespace amp
{
namespace
{
constexpr double glideMs = 18.0;
constexpr float closeEnough = 1.0e-5f;
constexpr float pedalInaudibleBelow = 0.004f;

// A control that is neither listed here nor copied in step() would stay at the value of the last
// snapTo().
constexpr float Controls::*knobs[] { &Controls::tightHz,   &Controls::comp,         &Controls::pedalDrive,
                                     &Controls::pedalTone, &Controls::pedalLevelDb, &Controls::gain,
                                     &Controls::bass,      &Controls::mid,          &Controls::treble,
                                     &Controls::presence,  &Controls::depth,        &Controls::master,
                                     &Controls::sag,       &Controls::cleanLows };
} // namespace

void ControlSmoother::prepare (double updatesPerSecond) noexcept
{
    smoothing = static_cast<float> (tsq::onePoleWeightForMs (glideMs, updatesPerSecond));
}

bool ControlSmoother::step (const Controls& target, float pedalMix) noexcept
{
    const auto before = smoothed;

    for (const auto knob : knobs)
        glide (smoothed.*knob, target.*knob);

    for (int band = 0; band < numGeqBands; ++band)
        glide (smoothed.geqDb[band], target.geqDb[band]);

    stepPedalSwitch (target, pedalMix);

    // Their stages fade by themselves.
    smoothed.gateDb = target.gateDb;
    smoothed.gateReleaseMs = target.gateReleaseMs;
    smoothed.compOn = target.compOn;
    smoothed.geqOn = target.geqOn;

    return smoothed != before;
}

void ControlSmoother::glide (float& value, float target) const noexcept
{
    // A value this near stays where it is, so step() can come to report no change.
    if (std::abs (target - value) > closeEnough)
    {
        // For a large value the step is lost in rounding before the target is close enough.
        const auto next = value + (target - value) * smoothing;
        value = next == value ? target : next;
    }
}

void ControlSmoother::stepPedalSwitch (const Controls& target, float pedalMix) noexcept
{
    // Both must be low, as the pedal's own mix follows pedalOn with a delay. Until then a changed
    // type sends pedalOn towards 0; afterwards the new type is taken over and pedalOn heads for
    // its target again.
    if (smoothed.pedalOn < pedalInaudibleBelow && pedalMix < pedalInaudibleBelow)
        smoothed.pedalType = target.pedalType;

    glide (smoothed.pedalOn, smoothed.pedalType == target.pedalType ? target.pedalOn : 0.0f);
}
} // namespace amp
