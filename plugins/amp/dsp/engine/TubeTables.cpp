#include "plugins/amp/dsp/engine/TubeTables.h"

#include <cmath>

namespace amp
{
namespace
{
/** Norman Koren's triode equation with his constants for the 12AX7. Voltages are against the cathode. */
double plateCurrent (double gridVolts, double plateVolts) noexcept
{
    constexpr double mu = 100.0, kp = 600.0, kvb = 300.0, exponent = 1.4, kg1 = 1060.0;
    constexpr double softPlusLinearAbove = 40.0;

    if (plateVolts <= 0.0)
        return 0.0;

    const auto u = kp * (1.0 / mu + gridVolts / std::sqrt (kvb + plateVolts * plateVolts));
    const auto softPlus = u > softPlusLinearAbove ? u : std::log1p (std::exp (u));
    return 2.0 * std::pow (plateVolts / kp * softPlus, exponent) / kg1;
}

/** A tube between two resistances: one lowers its grid voltage with the current, the other its plate voltage. */
struct LoadLine
{
    /** Newton's method. From the neighbouring entry it takes three steps, where bisection would take dozens. */
    double solve (double gridVolts, double guess) const noexcept
    {
        constexpr int maxSteps = 50;
        constexpr double probeAmps = 1.0e-9, toleranceAmps = 1.0e-13;

        const auto excess = [&] (double amps)
        { return plateCurrent (gridVolts - amps * gridOhms, supply - amps * plateOhms) - amps; };

        for (int i = 0; i < maxSteps; ++i)
        {
            const auto here = excess (guess);
            const auto step = here * probeAmps / (here - excess (guess + probeAmps));
            guess += step;

            if (std::abs (step) < toleranceAmps)
                break;
        }

        return guess;
    }

    double supply, gridOhms, plateOhms;
};

double findGridOnset (const TriodeTable& table, double cathodeResistor) noexcept
{
    for (int i = 0; i < std::ssize (table.current); ++i)
        if (const auto volts = table.gridMin + i / table.scale; volts >= table.current[i] * cathodeResistor)
            return volts;

    return 0.0;
}

// The grid voltages covered. An unbypassed cathode rises with the grid, so its table must reach further.
constexpr double fixedBiasGridMin = -8.0, fixedBiasGridMax = 4.0;
constexpr double selfBiasGridMin = -14.0, selfBiasLeastGridMax = 8.0, selfBiasMostGridMax = 130.0;
constexpr double selfBiasVoltsPerOhm = 0.0035;
} // namespace

TriodeTable::TriodeTable (double plateOhms, double supply, bool isFixedBias, double cathodeResistor)
    : plateLoad (plateOhms),
      fixedBias (isFixedBias),
      gridMin (fixedBias ? fixedBiasGridMin : selfBiasGridMin),
      gridMax (fixedBias
                   ? fixedBiasGridMax
                   : std::clamp (selfBiasVoltsPerOhm * cathodeResistor, selfBiasLeastGridMax, selfBiasMostGridMax)),
      scale (lastPosition / (gridMax - gridMin))
{
    const auto cathodeOhms = fixedBias ? 0.0 : cathodeResistor;
    const LoadLine loadLine { supply, cathodeOhms, plateLoad + cathodeOhms };
    auto amps = 0.0;

    for (int i = 0; i < std::ssize (current); ++i)
    {
        amps = loadLine.solve (gridMin + i / scale, amps);
        current[i] = static_cast<float> (amps);
    }

    restCurrent = fixedBias ? LoadLine { supply, cathodeResistor, plateLoad }.solve (0.0, 0.0) : currentAt (0.0);
    biasVoltage = restCurrent * cathodeResistor;
    gridOnset = fixedBias ? 0.0 : findGridOnset (*this, cathodeResistor);
}
} // namespace amp
