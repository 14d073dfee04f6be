/*
 * Turns the drive and tone knobs into gains and filter corners for each pedal at the given sample
 * rate. Two pedals spread their drive evenly in decibels and their tone evenly in pitch; the third
 * works out its values from resistances and capacitances.
 */
#include "plugins/amp/dsp/engine/Pedals.h"

#include "shared/dsp/Numeric.h"

#include <numbers>

namespace amp
{
namespace
{
double sweepHz (double lowestHz, double highestHz, double position) noexcept
{
    // Equal turns give equal frequency ratios: halfway between 750 and 5250 Hz lies about 1984 Hz.
    return lowestHz * std::pow (highestHz / lowestHz, position);
}

double cornerHz (double ohms, double farads) noexcept { return 1.0 / (2.0 * std::numbers::pi * ohms * farads); }
} // namespace

void Pedal808::configure (float drive, float tone, double rate) noexcept
{
    constexpr float leastDriveDb = 6.0f, mostDriveDb = 40.0f;
    constexpr double darkestHz = 750.0, brightestHz = 5250.0;

    // Drive 0.5 gives 23 dB, a gain of about 14.
    driveGain = tsq::dbToGain (std::lerp (leastDriveDb, mostDriveDb, drive));
    pre.setCornerHz (720.0, rate);
    toneLp.setCornerHz (sweepHz (darkestHz, brightestHz, tone), rate);
}

void BenderPedal::configure (float drive, float tone, double rate) noexcept
{
    constexpr float leastDriveDb = 8.0f, mostDriveDb = 38.0f;
    constexpr double darkestHz = 700.0, brightestHz = 8400.0;

    driveGain = tsq::dbToGain (std::lerp (leastDriveDb, mostDriveDb, drive));
    inputLp.setCornerHz (4200.0, rate);
    inputHp.setCornerHz (45.0, rate);
    couplingHp.setCornerHz (75.0, rate);
    // Rises within milliseconds but takes far longer to fall back.
    bias.setTimesMs (9.0, 110.0, rate);
    toneLp.setCornerHz (sweepHz (darkestHz, brightestHz, tone), rate);
    outputHp.setCornerHz (35.0, rate);
}

void RodentPedal::configure (float drive, float tone, double rate) noexcept
{
    constexpr double potOhms = 100.0e3, potEndOhms = 50.0, potTaper = 4.0, potTaperSpan = 53.6;
    constexpr double leg1Ohms = 560.0, leg2Ohms = 47.0, bothLegsOhms = 43.4, feedbackFarads = 100.0e-12;
    constexpr double gainBandwidthHz = 1.0e6, leastBandwidthHz = 300.0, slewVoltsPerSecond = 300.0e3;
    constexpr double toneSeriesOhms = 1500.0, toneFarads = 3.3e-9;
    constexpr double highestCornerPerRate = 0.4;

    // The exponential taper gives only about 12 kilohms at half drive and 100 at full. The end
    // resistance keeps the value above zero, which cornerHz() divides by.
    const auto driveOhms = potOhms * std::expm1 (potTaper * drive) / potTaperSpan + potEndOhms;
    leg1.setCornerHz (60.5, rate);
    leg2.setCornerHz (1539.0, rate);
    leg1Gain = static_cast<float> (driveOhms / leg1Ohms);
    leg2Gain = static_cast<float> (driveOhms / leg2Ohms);

    // At low drive both corners below would lie far above the audio band, in the megahertz for the
    // feedback, so they are held under half the sample rate.
    const auto highestHz = highestCornerPerRate * rate;
    // More gain leaves less bandwidth: about 434 Hz at full drive.
    const auto bandwidthHz = gainBandwidthHz / (driveOhms / bothLegsOhms + 1.0);
    feedback.setCornerHz (std::min (cornerHz (driveOhms, feedbackFarads), highestHz), rate);
    bandwidth.setCornerHz (std::max (std::min (bandwidthHz, highestHz), leastBandwidthHz), rate);
    // About 0.78 volts per sample at 384 kHz.
    slewVoltsPerSample = static_cast<float> (slewVoltsPerSecond / rate);

    // Squared, so the corner falls slowly at first: from about 32 kHz at tone 1 to 1.8 kHz at 0.5
    // and 475 Hz at 0.
    const auto darkness = 1.0 - tone;
    toneLp.setCornerHz (cornerHz (toneSeriesOhms + potOhms * darkness * darkness, toneFarads), rate);
    outputHp.setCornerHz (25.0, rate);
}
} // namespace amp
