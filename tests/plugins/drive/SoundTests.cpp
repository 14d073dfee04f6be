/*
 * Checks the distortion against ideal models worked out here: the slopes of the crossovers, the
 * Fourier series of each shaping curve and the delay of the filters. Tests of a single band use
 * wideMids, which widens the middle band so far that a 1 kHz tone passes almost wholly through one
 * shaper. Tests of a change play one continuous input in two pieces, set a parameter between them
 * and look for a step across the seam. The meters come last, up to levels that overflow a float.
 */
#include "plugins/drive/PluginProcessor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace drive
{
namespace
{
using namespace test;
using Sorvane = Rig<SorvaneAudioProcessor>;
using std::numbers::pi;

constexpr int mids = 2;
// The geometric centre of wideMids: sqrt (250 x 4000) = 1000. Each crossover is two octaves away
// and passes 256 / 257, together 99.2 %.
constexpr double midsHz = 1000.0;

/** The middle band, so wide that it holds 99.2 % of a tone at its centre. */
Values wideMids (ShaperType type, float driveDb, Values more = {})
{
    // Keys already in the caller's values stay as they are, so those win over the four given here.
    more.insert ({ { id::crossover (1), 250.0f },
                   { id::crossover (2), 4000.0f },
                   { id::bandType (mids), static_cast<float> (type) },
                   { id::bandDrive (mids), driveDb } });
    return more;
}

Audio settledTone (const Values& values, double hz, double levelDb)
{
    return lastOf (Sorvane (values).play (sine (hz, levelDb, samplesIn (0.3))), samplesIn (0.1));
}

/** Linkwitz-Riley bands are all in phase, so their magnitudes simply add. */
double idealGainDb (double hz, double rate, const PerCrossover<double>& crossoversHz, const PerBand<float>& levelsDb)
{
    // Goes from the lowest band up. Each crossover splits what is left: the band below takes its
    // share and the rest moves on, so the shares add up to 1. At a crossover the ratio is 1 and
    // each side gets half. The tangents allow for the frequency warping of the digital filters, so
    // hz must be below half the rate.
    double sum = 0.0, rest = 1.0;

    for (int i = 0; i < numCrossovers; ++i)
    {
        const auto ratio = std::tan (pi * hz / rate) / std::tan (pi * crossoversHz[i] / rate);
        const auto share = rest / (1.0 + std::pow (ratio, 4.0));
        sum += share * fromDb (levelsDb[i]);
        rest -= share;
    }

    return toDb (sum + rest * fromDb (levelsDb.back()));
}

/** From the Fourier series of a sine that has passed the curve. */
double harmonicDb (const std::function<double (double)>& curve, double amplitude, int harmonic)
{
    // Samples one period evenly and correlates it with the harmonic. The factor of 2 / numPoints
    // turns the sum into an amplitude, which holds from the first harmonic up but would double a
    // DC offset.
    constexpr int numPoints = 4096;
    std::complex<double> sum;

    for (int i = 0; i < numPoints; ++i)
    {
        const auto phase = 2.0 * pi * i / numPoints;
        sum += curve (amplitude * std::sin (phase)) * std::polar (1.0, harmonic * phase);
    }

    return toDb (2.0 * std::abs (sum) / numPoints);
}
} // namespace

TEST (SorvaneSound, UndrivenBandsSumFlatAtEveryRate)
{
    for (const double rate : { 22050.0, 48000.0, 192000.0 })
    {
        // The gains add up to the expected 6 dB. At 22050 Hz the top crossover of 12 kHz lies
        // above half the rate, and the sum must be flat even then.
        Sorvane rig ({ { id::inputGain, 9.0f }, { id::outputGain, -3.0f }, { id::crossover (3), 12000.0f } },
                     { .rate = rate });
        const auto response = rig.play (impulse (samplesIn (0.15, rate)));

        for (const double hz : { 30.0, 150.0, 300.0, 500.0, 2000.0, 6000.0, 0.4 * rate })
            EXPECT_NEAR (responseDb (response, hz, rate), 6.0, 0.02) << hz << " Hz at " << rate;
    }
}

TEST (SorvaneSound, ReportsTheOversamplersDelayAsItsLatency)
{
    // Far below its frequency, a crossover delays by 2 sqrt(2) over its warped angular frequency. The rest is latency.
    Sorvane rig ({ { id::crossover (0), 250.0f } });
    // Starts with the reported latency and adds the delay of each crossover, the last three at
    // their defaults. The one at 250 Hz adds 1.414 / tan (pi x 250 / 48000) = 86.4 samples.
    auto expected = static_cast<double> (rig.processor.getLatencySamples());

    for (const double hz : { 250.0, 500.0, 2000.0, 6000.0 })
        expected += std::numbers::sqrt2 / std::tan (pi * hz / defaultRate);

    const auto response = rig.play (impulse (2048));
    auto centroid = 0.0;

    // The centre of gravity of an impulse response is its delay at the lowest frequencies. It
    // would have to be divided by the sum of the samples, but that is 1 here, as the bands add up
    // to unity gain.
    for (int i = 0; i < response.getNumSamples(); ++i)
        centroid += i * static_cast<double> (response.getSample (0, i));

    EXPECT_NEAR (centroid, expected, 0.1);
}

TEST (SorvaneSound, BandLevelsFollowLinkwitzRileySlopesOnceTheCrossoversHaveGlided)
{
    constexpr PerCrossover<double> crossoversHz { 90.0, 700.0, 3000.0, 9000.0 };
    constexpr PerBand<float> levelsDb { 12.0f, -24.0f, 6.0f, -18.0f, 24.0f };
    Sorvane rig;

    for (int i = 0; i < numCrossovers; ++i)
        rig.set (id::crossover (i), static_cast<float> (crossoversHz[i]));

    for (int band = 0; band < numBands; ++band)
        rig.set (id::bandGain (band), levelsDb[band]);

    // The crossovers and levels were set on a running rig and take time to get there. A click sent
    // at once would measure the filters on their way.
    rig.play (silence (samplesIn (0.06)));
    const auto response = rig.play (impulse (8192));

    for (const double hz : { 40.0, 90.0, 250.0, 700.0, 1500.0, 3000.0, 5000.0, 9000.0, 16000.0 })
        EXPECT_NEAR (responseDb (response, hz, defaultRate, 1), idealGainDb (hz, defaultRate, crossoversHz, levelsDb),
                     0.05)
            << hz << " Hz";
}

TEST (SorvaneSound, EachShaperAddsTheHarmonicsOfItsCurveAndNoDc)
{
    constexpr float driveDb = 20.0f; // A gain of 10 in, -13 dB out, and four bits.
    const auto driven = [] (auto shape) { return [=] (double x) { return shape (10.0 * x) * fromDb (-13.0); }; };

    // In the order of ShaperType, since the loop below uses one number both as index and as type.
    // The last curve takes no gain: four bits leave steps of 1/8.
    const std::function<double (double)> curves[numShaperTypes] {
        driven ([] (double v) { return std::tanh (v); }),
        driven ([] (double v) { return std::atan (v * pi / 2.0) / (pi / 2.0); }),
        driven ([] (double v) { return v > 0.0 ? std::tanh (v) : 1.25 * std::tanh (0.8 * v); }),
        driven ([] (double v) { return std::clamp (v, -1.0, 1.0); }),
        driven ([] (double v) { return v > 0.0 ? 1.0 - std::exp (-v) : std::exp (0.5 * v) - 1.0; }),
        [] (double x) { return std::round (8.0 * x) / 8.0; },
    };

    // The quantiser gets 8 x 0.992 x 0.17 = 1.35 steps at most, so it puts out -1/8, 0 and 1/8.
    constexpr double amplitude = 0.17, inBand = 0.992;
    constexpr double hz = 1010.0; // Does not divide the rate, so the quantiser's aliases miss the harmonics.

    for (int type = 0; type < numShaperTypes; ++type)
    {
        SCOPED_TRACE (type);
        const auto output = settledTone (wideMids (static_cast<ShaperType> (type), driveDb), hz, toDb (amplitude));
        // The 0.8 % of the tone that falls into the other bands passes undriven and is added to
        // the shaped part.
        const auto ideal = [&] (double x) { return curves[type](inBand * x) + (1.0 - inBand) * x; };

        // Symmetric curves have no second harmonic, so its level in dB would be that of rounding
        // errors. The floor of -65 dB on both sides makes such a pair equal.
        for (const int harmonic : { 1, 2, 3 })
            EXPECT_NEAR (std::max (toneDb (output, harmonic * hz), -65.0),
                         std::max (harmonicDb (ideal, amplitude, harmonic), -65.0), 0.1)
                << "harmonic " << harmonic;

        const auto* samples = output.getReadPointer (0);
        // 0.1 s hold 101 whole periods of 1010 Hz, so the tone itself averages to zero. What
        // remains is the offset that the asymmetric curves would leave.
        EXPECT_NEAR (std::reduce (samples, samples + output.getNumSamples(), 0.0) / output.getNumSamples(), 0.0,
                     1.0e-4);
    }
}

TEST (SorvaneSound, MixAndTheFirstTwoDecibelsOfDriveScaleTheDistortion)
{
    // The clean part adds no third harmonic, so its level shows the share of the shaped signal.
    // Over the first 2 dB this follows 3 t^2 - 2 t^3 with t = drive / 2: for 0.5 dB, t = 0.25 and
    // the share is 0.15625.
    const struct
    {
        float driveDb, mixPercent;
        double wet;
    } cases[] { { 0.5f, 100.0f, 0.15625 }, { 1.0f, 100.0f, 0.5 }, { 2.0f, 100.0f, 1.0 }, { 12.0f, 25.0f, 0.25 } };

    for (const auto& c : cases)
    {
        const auto values = wideMids (ShaperType::warmTube, c.driveDb, { { id::bandMix (mids), c.mixPercent } });
        const auto tube = [&] (double x) { return std::tanh (fromDb (c.driveDb) * x) * fromDb (-0.65 * c.driveDb); };

        EXPECT_NEAR (toneDb (settledTone (values, midsHz, 0.0), 3.0 * midsHz),
                     harmonicDb (tube, 0.992, 3) + toDb (c.wet), 0.05)
            << c.driveDb << " dB";
    }
}

TEST (SorvaneSound, ABypassedBandIgnoresItsDriveAndItsLevel)
{
    Sorvane bypassed (wideMids (ShaperType::fuzz, 24.0f, { { id::bandGain (mids), 9 }, { id::bandBypass (mids), 1 } }));
    Sorvane untouched (wideMids (ShaperType::warmTube, 0.0f));

    const auto input = noise (-12.0, 2000);
    // Exactly zero: a bypassed band and one without drive must give the same samples, whatever
    // type, drive or level is set.
    EXPECT_EQ (peakOf (difference (bypassed.play (input), untouched.play (input))), 0.0);
}

TEST (SorvaneSound, HarmonicsAboveTheAudioBandDoNotFoldBack)
{
    // At the host's rate, the third harmonic would land on 15 kHz at about -25 dBFS.
    EXPECT_LT (toneDb (settledTone ({ { id::bandDrive (4), 12.0f } }, 11000.0, -6.0), 15000.0), -85.0);
}

TEST (SorvaneSound, ChangesOfABandDoNotClick)
{
    const Values changes { { id::bandType (0), static_cast<float> (ShaperType::fuzz) },
                           { id::bandDrive (0), 3.0f },
                           { id::bandMix (0), 0.0f },
                           { id::bandGain (0), -24.0f },
                           { id::bandBypass (0), 1.0f } };

    // The change falls near a negative crest, where each would step the output by 0.1 or more.
    const auto input = sine (40.0, -12.0, 8192);
    // The sine has its crest at sample 4500, after 3.75 periods of 1200 samples. The crossovers
    // hold it back by about 200 more, so it leaves the plugin near this point.
    constexpr int changeAt = 4700;

    for (const auto& [parameter, value] : changes)
    {
        Sorvane rig ({ { id::bandDrive (0), 12.0f } });
        const auto before = rig.play (slice (input, 0, changeAt));
        rig.set (parameter, value);

        // The two outputs are joined so that a jump between the last old and the first new sample
        // counts. Before shaping, the tone moves by at most 0.0013 per sample.
        EXPECT_LT (largestStep (join (before, rig.play (slice (input, changeAt, 1024)))), 0.01) << parameter;
    }
}

TEST (SorvaneSound, ABandThatIsSwitchedOffLetsItsOffsetFadeAndComesBackSilently)
{
    Sorvane rig ({ { id::bandType (0), static_cast<float> (ShaperType::fuzz) }, { id::bandDrive (0), 10.0f } });
    const auto input = sine (40.0, -12.0, samplesIn (0.4));
    const auto before = rig.play (slice (input, 0, samplesIn (0.3)));

    rig.set (id::bandBypass (0), 1.0f);
    // The fuzz curve is asymmetric and builds up an offset, which would be heard as a thump if it
    // vanished at once. The last 0.1 s of input carry on exactly where the first 0.3 s ended.
    EXPECT_LT (largestStep (join (before, rig.play (lastOf (input, samplesIn (0.1))))), 0.005);

    rig.play (silence (samplesIn (0.3)));
    rig.set (id::bandBypass (0), 0.0f);
    // The input is silent, so anything heard here would be left over from before the bypass.
    EXPECT_LT (peakDb (rig.play (silence (2000))), -110.0);
}

TEST (SorvaneSound, MetersShowPeaksDecayAndSurviveAnOverflow)
{
    Sorvane rig (wideMids (ShaperType::warmTube, 0.0f,
                           { { id::inputGain, 6.0f }, { id::bandGain (mids), 3.0f }, { id::outputGain, -12.0f } }),
                 { .blockSize = 512, .inputs = 1, .outputs = 1 });
    const auto& meters = rig.processor.bandMeters;

    rig.play (sine (midsHz, -20.0, 48 * 512));
    // Each meter sits behind its own gain: -20 + 6 = -14 dB at the input, 3 more make -11 dB
    // behind the band, and 12 less make -23 dB at the output.
    EXPECT_NEAR (toDb (rig.processor.inputPeak), -14.0, 0.05);
    EXPECT_NEAR (toDb (meters[mids]), -11.0, 0.15);
    EXPECT_NEAR (toDb (rig.processor.outputPeak), -23.0, 0.1);
    EXPECT_LT (toDb (meters.front()), -60.0);

    // The end of the tone is still on its way through the filters in this block. From the next one
    // on, the meter falls freely, by a factor of 0.915 per block of 512 samples.
    rig.play (silence (512));
    const float before = meters[mids];
    rig.play (silence (512));
    EXPECT_NEAR (meters[mids] / before, 0.915, 0.001);

    // Finite until it has passed the band's level.
    rig.set (id::bandGain (mids), 24.0f);
    // The input gain makes this 4e37, which a float still holds. The band's 24 dB would make it
    // 6.3e38, beyond the largest float of 3.4e38, so the meters meet an infinite level and have to
    // stay finite.
    rig.play (sine (midsHz, toDb (2.0e37), 1024));

    for (const auto& meter : meters)
        EXPECT_TRUE (std::isfinite (meter.load()));

    EXPECT_TRUE (std::isfinite (rig.processor.outputPeak.load()));
}
} // namespace drive
