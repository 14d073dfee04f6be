/*
 * Checks the filter design as plain arithmetic, with no audio played. A second-order analogue
 * formula for each filter type gives the expected level in decibels, and the coefficients that
 * EqDesign returns are read at the same frequency and compared with it. The region filters are
 * held against a table of levels instead.
 */
#include "plugins/eq/dsp/EqDesign.h"
#include "tests/support/Signals.h"

#include <complex>
#include <gtest/gtest.h>

namespace eq
{
namespace
{
using enum EQBandType;
using test::toDb;

constexpr EQBandType allTypes[] { Bell, LowShelf, HighShelf, HighPass, LowPass };

// The responses stand in the order of the enumerators, because the type is used as the index; a
// new or moved type needs the same change here. a is the square root of the linear gain, so a bell
// at its centre (s = j) comes to a * a: 12 dB gives a = 1.995 and a gain of 3.98.
double analogueDb (EQBandType type, double bandHz, double q, double gainDb, double hz)
{
    const std::complex s (0.0, hz / bandHz);
    const auto a = std::pow (10.0, gainDb / 40.0);
    const auto slope = std::sqrt (a) / q * s;

    const std::complex<double> responses[] { (s * s + a / q * s + 1.0) / (s * s + s / (a * q) + 1.0),
                                             a * (s * s + slope + a) / (a * s * s + slope + 1.0),
                                             a * (a * s * s + slope + 1.0) / (s * s + slope + a),
                                             s * s / (s * s + s / q + 1.0), 1.0 / (s * s + s / q + 1.0) };

    return toDb (std::abs (responses[static_cast<int> (type)]));
}
} // namespace

TEST (TirraneDesign, FollowsTheAnaloguePrototypeUpToTheTopOfTheAudioBand)
{
    constexpr double rate = 48000.0;
    constexpr std::pair<float, double> tolerancesDb[] { { 100.0f, 0.05 }, { 2000.0f, 0.3 }, { 14000.0f, 1.0 } };

    for (const auto type : allTypes)
        for (const auto& [bandHz, toleranceDb] : tolerancesDb)
            for (const float gainDb : { -12.0f, 0.0f, 12.0f })
            {
                const auto coeffs = EqDesign::designBand (type, rate, bandHz, 1.0f, gainDb);

                // Readings where the prototype is at -24 dB or lower are skipped, so the tolerance
                // applies only where the filter still passes a fair part of the signal.
                for (double hz = 20.0; hz <= 20000.0; hz *= 1.2)
                    if (const auto expectedDb = analogueDb (type, bandHz, 1.0, gainDb, hz); expectedDb > -24.0)
                    {
                        ASSERT_NEAR (toDb (coeffs.magnitudeAt (hz, rate)), expectedDb, toleranceDb)
                            << "type " << static_cast<int> (type) << ", " << gainDb << " dB at " << bandHz
                            << " Hz, read at " << hz;
                    }
            }
}

TEST (TirraneDesign, IsStableAndExactAtItsMatchedFrequenciesForEverySetting)
{
    for (const double rate : { 32000.0, 44100.0, 384000.0 })
        for (const auto type : allTypes)
            for (float hz = 20.0f; hz <= 20000.0f; hz *= 1.1f)
                for (const float q : { 0.1f, 0.5f, 2.0f, 7.0f, 10.0f })
                    for (const float gainDb : { -42.0f, -6.0f, 0.01f, 18.0f }) // The dynamics reach below the knob.
                    {
                        const auto c = EqDesign::designBand (type, rate, hz, q, gainDb);
                        // The expected curve caps the band at 0.475 of the rate: at 32 kHz a
                        // setting of 20 kHz is compared as 15.2 kHz, while at 44.1 kHz the cap of
                        // 20947.5 Hz is out of reach.
                        const auto bandHz = std::min<double> (hz, 0.475 * rate);
                        const auto errorDbAt = [&] (double probeHz) {
                            return std::abs (toDb (c.magnitudeAt (probeHz, rate))
                                             - analogueDb (type, bandHz, q, gainDb, probeHz));
                        };

                        // Both poles lie inside the unit circle exactly when these two conditions
                        // hold.
                        const auto isStable = std::abs (c.a2) < 1.0 && std::abs (c.a1) < 1.0 + c.a2;
                        // A high-pass has no gain at 0 Hz, which is no finite number of decibels,
                        // so it is compared at its band frequency alone.
                        const auto endsMatch = type == HighPass || errorDbAt (0.0) + errorDbAt (rate / 2.0) < 0.01;

                        ASSERT_TRUE (isStable && endsMatch && errorDbAt (bandHz) < 0.01)
                            << "type " << static_cast<int> (type) << ", " << hz << " Hz, Q " << q << ", " << gainDb
                            << " dB, running at " << rate;
                    }
}

TEST (TirraneDesign, ARegionIsWhatItsBandActsOn)
{
    // Shelves and pass filters have a region with a fixed slope: Q 5 is ignored, and the corner
    // stays at -3 dB. A low shelf and a high-pass both act on what lies below them. For the bell,
    // two octaves away at Q 2 gives 1 + (2 * 3.75)^2 = 57.25, or -17.6 dB; Q 0.1 counts as 0.4 and
    // gives -5.1 dB.
    constexpr struct
    {
        EQBandType type;
        float q;
        double belowDb, atDb, aboveDb;                                                  // Two octaves apart.
    } cases[] { { Bell, 2.0f, -17.6, 0.0, -17.6 },     { Bell, 0.1f, -5.1, 0.0, -5.1 }, // No wider than Q 0.4.
                { LowShelf, 5.0f, 0.0, -3.0, -24.1 },  { HighPass, 5.0f, 0.0, -3.0, -24.1 },
                { HighShelf, 5.0f, -24.1, -3.0, 0.0 }, { LowPass, 5.0f, -24.1, -3.0, 0.0 } };

    for (const auto& c : cases)
    {
        const auto region = EqDesign::makeRegion (c.type, 48000.0, 400.0f, c.q);

        for (const auto& [hz, db] : { std::pair (100.0, c.belowDb), { 400.0, c.atDb }, { 1600.0, c.aboveDb } })
            EXPECT_NEAR (toDb (region.magnitudeAt (hz, 48000.0)), db, 0.1) << static_cast<int> (c.type) << " at " << hz;
    }
}
} // namespace eq
