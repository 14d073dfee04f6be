#pragma once

#include "shared/dsp/EchoColour.h"
#include "shared/dsp/EchoLines.h"

namespace delay
{
using Mode = tsq::EchoMedium;
inline constexpr int numModes = 3;

/** What the delay is told, once a block. Amounts without a unit run from 0 to 1. */
struct Settings
{
    Mode mode = Mode::tape;
    bool pingPong = false;
    float timeMs = 250.0f; // As asked for: at a very slow tempo, more than the lines hold.
    float feedback = 0.0f;
    float mix = 0.0f;
    float lowCutHz = 20.0f, highCutHz = 20000.0f;
    float modulation = 0.0f;
    bool duckFromSidechain = false;
    float duckPercent = 0.0f, duckReleaseMs = 150.0f;

    float playedTimeMs() const noexcept
    {
        return std::clamp (timeMs, tsq::EchoLines::minTimeMs, tsq::EchoLines::maxTimeMs);
    }

    /** Only tape may reach unity, since its saturation bounds the loop. */
    float loopGain() const noexcept
    {
        constexpr std::array<float, numModes> caps { 1.0f, 0.98f, 0.97f };
        return std::min (feedback, caps[static_cast<std::size_t> (mode)]);
    }

    /** Until the repeats have fallen by 60 dB. */
    double tailSeconds() const noexcept
    {
        constexpr double minSeconds = 0.05, maxSeconds = 120.0;
        constexpr float maxGain = 0.999f;

        const auto roundTripSeconds = 0.001 * playedTimeMs() * (pingPong ? 2.0 : 1.0);
        const auto trips = tsq::audibleRepeats (std::min (loopGain(), maxGain));
        return std::clamp (roundTripSeconds * trips, minSeconds, maxSeconds);
    }
};
} // namespace delay
