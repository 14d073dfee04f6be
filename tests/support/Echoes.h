#pragma once

#include "tests/support/Signals.h"

/** Meters for delays. */
namespace test
{
/** When the largest sample of one channel comes. */
inline double loudestAtMs (const Audio& audio, int channel = 0, double rate = defaultRate)
{
    const auto* begin = audio.getReadPointer (channel);
    const auto* loudest = std::max_element (begin, begin + audio.getNumSamples(),
                                            [] (float a, float b) { return std::abs (a) < std::abs (b); });
    return 1000.0 * static_cast<double> (loudest - begin) / rate;
}

/** The mean frequency of a tone, from its first and last rising zero crossings. */
inline double pitchHz (const Audio& audio, int channel = 0, double rate = defaultRate)
{
    const auto* x = audio.getReadPointer (channel);
    std::vector<double> crossings;

    for (int i = 1; i < audio.getNumSamples(); ++i)
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
            crossings.push_back (i - static_cast<double> (x[i] / (x[i] - x[i - 1])));

    const auto numPeriods = static_cast<double> (crossings.size()) - 1.0;
    return numPeriods < 1.0 ? 0.0 : rate * numPeriods / (crossings.back() - crossings.front());
}
} // namespace test
