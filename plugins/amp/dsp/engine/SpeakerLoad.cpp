/*
 * Boosts the speaker's resonance and highs as its impedance would, blocks DC, then compresses loud
 * lows. Call prepare before configure, which needs the rate; configure changes only the impedance
 * filters and leaves their state alone.
 */
#include "plugins/amp/dsp/engine/SpeakerLoad.h"

#include "plugins/amp/dsp/engine/Voicing.h"

#include <cmath>

namespace amp
{
namespace
{
constexpr double tubeLiftDb = 3.0, resonanceQ = 1.3, airHz = 3200.0;
constexpr double dcBlockHz = 22.0, excursionHz = 110.0;
constexpr float coneStiffness = 0.35f, limitedShare = 0.5f;
} // namespace

void SpeakerLoad::prepare (double newRate) noexcept
{
    rate = newRate;
    dcBlock.setCornerHz (dcBlockHz, rate);
    speakerLow.setCornerHz (excursionHz, rate);
}

void SpeakerLoad::reset() noexcept
{
    resetImpedance();
    dcBlock.reset();
    speakerLow.reset();
}

void SpeakerLoad::configure (Model model) noexcept
{
    const auto& voicing = voicingOf (model);
    // At 0 dB both filters below are flat, so a solid-state model passes through them unchanged.
    const auto liftDb = voicing.isSolidState ? 0.0 : tubeLiftDb; // A transistor stage holds its voltage into any load.
    auto& [resonance, air] = impedance.sections;

    resonance.coeffs = tsq::BiquadCoeffs::peak (voicing.speaker.resonanceHz, resonanceQ, liftDb, rate);
    air.coeffs = tsq::BiquadCoeffs::highShelf (airHz, shelfQ, liftDb, rate);
}

void SpeakerLoad::process (float* __restrict samples, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        // DC goes first, as an offset would push the limiter below off centre.
        const auto x = dcBlock.highPass (impedance.process (samples[i]));
        const auto low = speakerLow.lowPass (x);
        // Swaps half of the lows for a limited copy. A low of 2 becomes 1.29 when limited, so x
        // drops by about 0.35; quiet lows barely change.
        samples[i] = x + limitedShare * (low / std::sqrt (coneStiffness * low * low + 1.0f) - low);
    }
}
} // namespace amp
