#pragma once

#include "tests/support/Signals.h"

/** Meters for delays and reverbs. */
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

/** When the first sample above -120 dBFS comes, in the left channel. */
inline double onsetMs (const Audio& audio, double rate = defaultRate)
{
    const auto* begin = audio.getReadPointer (0);
    const auto* first =
        std::find_if (begin, begin + audio.getNumSamples(), [] (float x) { return std::abs (x) > 1.0e-6f; });
    return 1000.0 * static_cast<double> (first - begin) / rate;
}

/** The time for a fall of 60 dB in the band around one frequency, from Schroeder's backward integral of an impulse
    response between -10 and -35 dB. */
inline double decaySecondsAt (Audio response, double hz, double rate = defaultRate)
{
    const auto length = response.getNumSamples();

    for (int channel = 0; channel < 2; ++channel)
        for (int pass = 0; pass < 3; ++pass)
        {
            juce::IIRFilter band;
            band.setCoefficients (juce::IIRCoefficients::makeBandPass (rate, hz, 1.4));
            band.processSamples (response.getWritePointer (channel), length);
        }

    std::vector<double> energyLeft (static_cast<size_t> (length) + 1);

    for (int i = length - 1; i >= 0; --i)
        energyLeft[i] =
            energyLeft[i + 1] + std::pow (response.getSample (0, i), 2) + std::pow (response.getSample (1, i), 2);

    const auto fallenBy = [&] (double db)
    { return std::ranges::lower_bound (energyLeft, energyLeft[0] * fromDb (-2.0 * db), std::greater()); };

    return static_cast<double> (fallenBy (35.0) - fallenBy (10.0)) / rate * 60.0 / 25.0;
}
} // namespace test
