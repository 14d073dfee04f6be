/*
 * Prepares the signal for the pedal and the preamp: it writes the lows to a buffer of their own,
 * recombines the bands for a bass model, then limits the bandwidth and scales the result. The rate
 * from prepare() is needed before configure().
 */
#include "plugins/amp/dsp/engine/InputFilter.h"

namespace amp
{
namespace
{
constexpr double splitHz = 210.0;
constexpr double bandwidthHz = 18000.0;
constexpr float voltsAtFullScale = 4.0f;
} // namespace

void InputFilter::prepare (double newRate) noexcept
{
    rate = newRate;
    splitLp.setAll (tsq::BiquadCoeffs::lowPass (splitHz, flatQ, rate));
    splitHp.setAll (tsq::BiquadCoeffs::highPass (splitHz, flatQ, rate));
    inputLp.setCornerHz (bandwidthHz, rate);
}

void InputFilter::reset() noexcept
{
    splitLp.reset();
    splitHp.reset();
    inputLp.reset();
    tightHp.reset();
}

void InputFilter::configure (Model model, const Controls& controls) noexcept
{
    feedsBassAmp = isBass (model);
    // With cleanLows at 0.25, three quarters of the low band still go into the bass amplifier.
    drivenLows = 1.0f - controls.cleanLows;
    tightHp.coeffs = tsq::BiquadCoeffs::highPass (controls.tightHz, flatQ, rate);
}

void InputFilter::process (float* __restrict samples, float* __restrict lows, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        // The split runs for guitars too, so that it is settled when a bass model takes over.
        const auto low = lows[i] = splitLp.process (samples[i]);
        const auto high = splitHp.process (samples[i]);
        // Guitars take the sample from before the split, so its filters leave no phase shift in
        // their sound.
        const auto driven = feedsBassAmp ? drivenLows * low + high : samples[i];
        samples[i] = voltsAtFullScale * static_cast<float> (tightHp.process (inputLp.lowPass (driven)));
    }
}
} // namespace amp
