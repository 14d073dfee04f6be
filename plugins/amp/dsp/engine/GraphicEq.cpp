/*
 * Sets seven peaking filters from the band gains and blends their output with the dry signal by
 * the on/off fade. The amplified signal and the clean lows have the same settings but separate
 * filters, since each needs its own memory.
 */
#include "plugins/amp/dsp/engine/GraphicEq.h"

namespace amp
{
namespace
{
// The index ties a frequency to its gain in geqDb: band 2 is 750 Hz for a guitar and 250 Hz for a
// bass.
constexpr float guitarHz[numGeqBands] { 120.0f, 240.0f, 750.0f, 1300.0f, 2200.0f, 4000.0f, 6600.0f };
constexpr float bassHz[numGeqBands] { 60.0f, 120.0f, 250.0f, 500.0f, 1000.0f, 2200.0f, 4500.0f };
constexpr double bandQ[numGeqBands] { 1.2, 1.0, 1.1, 1.5, 1.4, 1.5, 1.2 };
} // namespace

float GraphicEq::hz (int band, bool bass) noexcept { return bass ? bassHz[band] : guitarHz[band]; }

void GraphicEq::set (const float* gainsDb, bool bass, double sampleRate) noexcept
{
    for (int band = 0; band < numGeqBands; ++band)
        bands.sections[band].coeffs = tsq::BiquadCoeffs::peak (hz (band, bass), bandQ[band], gainsDb[band], sampleRate);
}

void GraphicEqStage::prepare (double newRate) noexcept
{
    rate = newRate;
    mix.prepare (rate);
}

void GraphicEqStage::reset() noexcept
{
    geq.reset();
    geqLows.reset();
}

void GraphicEqStage::configure (Model model, const Controls& controls) noexcept
{
    geq.set (controls.geqDb.data(), isBass (model), rate);
    geqLows.set (controls.geqDb.data(), isBass (model), rate);
    mix.setTarget (controls.geqOn ? 1.0f : 0.0f);
}

void GraphicEqStage::process (float* __restrict samples, float* __restrict cleanLows, int numSamples) noexcept
{
    // Once the fade is off the loop ends, and the remaining samples stay as they are.
    for (int i = 0; i < numSamples && ! mix.isOff(); ++i)
    {
        // Drawn once per sample and used for both signals, so that they fade in step.
        const auto share = mix.next();
        samples[i] = blend (samples[i], geq.process (samples[i]), share);

        if (cleanLows != nullptr)
            cleanLows[i] = blend (cleanLows[i], geqLows.process (cleanLows[i]), share);
    }
}
} // namespace amp
