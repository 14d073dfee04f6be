/*
 * Runs the three effects in series on one buffer, each with its own part of the settings, and adds
 * up how long the chain may ring.
 */
#include "plugins/amp/dsp/rack/FxRack.h"

namespace amp
{
void FxRack::prepare (double sampleRate, const FxSettings& settings)
{
    modulation.prepare (sampleRate, settings.modulation);
    echo.prepare (sampleRate, settings.echo);
    space.prepare (sampleRate, settings.reverb);
}

void FxRack::reset() noexcept
{
    modulation.reset();
    echo.reset();
    space.reset();
}

void FxRack::process (float* left, float* right, int numSamples, const FxSettings& settings) noexcept
{
    modulation.process (left, right, numSamples, settings.modulation);
    echo.process (left, right, numSamples, settings.echo);
    space.process (left, right, numSamples, settings.reverb);
}

double FxRack::tailSeconds (const FxSettings& settings) noexcept
{
    constexpr double cabinetAndRoomSeconds = 0.5, maxSeconds = 120.0;
    // Modulation is not counted, as its delays last only milliseconds.
    const auto effectsSeconds = Echo::tailSeconds (settings.echo) + Space::tailSeconds (settings.reverb);
    // An echo of 5 s and a reverb of 3 s give 8.5 s; the cap limits an almost endless echo.
    return std::min (cabinetAndRoomSeconds + effectsSeconds, maxSeconds);
}
} // namespace amp
