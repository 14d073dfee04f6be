#include "shared/dsp/EchoSaturation.h"
#include "shared/dsp/InterpolatedLine.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

using namespace test;

TEST (InterpolatedLine, ReadsASineBetweenItsSamplesAndStaysInsideItsMemory)
{
    constexpr int numPushed = 1000; // Several times round the ring.
    const auto wave = [] (double n) { return static_cast<float> (std::sin (0.1 * n)); };

    tsq::InterpolatedLine line;
    line.prepare (124.0);

    for (int n = 0; n < numPushed; ++n)
        line.push (wave (n));

    for (const double delay : { 2.0, 2.5, 17.25, 123.8 }) // A straight line would err by 1e-3.
        EXPECT_NEAR (line.read (delay), wave (numPushed - delay), 3.0e-5) << delay;

    EXPECT_EQ (line.read (-5.0), wave (numPushed - 2));
    EXPECT_EQ (line.read (1.0e12), wave (numPushed - 124));
}

TEST (TapeSaturation, AliasesFarLessThanItsPlainCurve)
{
    constexpr double hz = 15000.0, aliasHz = defaultRate - 3.0 * hz;
    auto plain = sine (hz, -6.0, 4800, defaultRate, 1), smoothed = plain;
    tsq::TapeSaturation tape;

    for (int i = 0; i < plain.getNumSamples(); ++i)
    {
        smoothed.setSample (0, i, tape.process (plain.getSample (0, i)));
        plain.setSample (0, i, std::tanh (1.2f * plain.getSample (0, i)) / 1.2f);
    }

    // The mean of a cubic between two samples scales its third harmonic by cos (w / 2) cos (w).
    EXPECT_NEAR (toneDb (smoothed, aliasHz) - toneDb (plain, aliasHz), -13.45, 0.5);
}
