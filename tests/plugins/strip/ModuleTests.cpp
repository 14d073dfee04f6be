/*
 * Measures the strip's gate, equalisers, compressor, saturation and output stage one at a time, on
 * a neutral strip that has only the settings under test changed. Steady levels give the static
 * curves, and slices at chosen moments give the time constants. Expected values come from
 * formulas, and several tests compare the module's own meter reading with the gain measured from
 * outside. Where a moment matters, the strip's latency is either removed by aligned playing or
 * entered into the sum.
 */
#include "tests/plugins/strip/Strip.h"

#include <numbers>

namespace strip
{
namespace
{
// The share of the way that an exponential covers in one time constant, about 0.632.
constexpr double oneTimeConstant = 1.0 - 1.0 / std::numbers::e;
constexpr double ceilingDb = -0.3;

/** The peak of the waveform that the samples stand for, by sinc interpolation at eight times the rate. */
double truePeakDb (const Audio& audio)
{
    constexpr int reach = 64, phases = 8;
    constexpr auto pi = std::numbers::pi;
    auto peak = peakOf (audio);

    // Phase 0 would be the samples themselves, which the starting peak already covers, and would
    // divide zero by zero at k = 0.
    for (int phase = 1; phase < phases; ++phase)
    {
        std::vector<double> kernel;

        for (int k = -reach; k < reach; ++k)
        {
            const auto t = k + static_cast<double> (phase) / phases;
            // The raised cosine takes the sinc down towards zero at 64 samples on either side, so
            // that cutting it off there adds little error.
            kernel.push_back (std::sin (pi * t) / (pi * t) * (0.5 + 0.5 * std::cos (pi * t / reach)));
        }

        // The kernel spans 128 samples and is applied only where it fits whole. Audio shorter than
        // that yields just its sample peak, and the points in between are taken from channel 0
        // alone.
        for (int i = 0; i + 2 * reach <= audio.getNumSamples(); ++i)
            peak = std::max (
                peak, std::abs (std::inner_product (kernel.begin(), kernel.end(), audio.getReadPointer (0, i), 0.0)));
    }

    return toDb (peak);
}
} // namespace

TEST (VelmorinGate, ExpandsThreeToOneBelowItsThresholdDownToItsRangeAndListensBeforeTheDrive)
{
    constexpr struct
    {
        float levelDb, rangeDb, reductionDb;
    } cases[] { { -20, -40, 0 }, { -35, -40, 10 }, { -45, -40, 30 }, { -70, -40, 40 }, { -70, 0, 0 } };

    for (const auto& c : cases)
    {
        // If the gate listened after the 12 dB of drive, -35 dB would reach it as -23 dB and pass
        // untouched.
        NeutralStrip strip ({ { id::inputGain, 12.0f }, { id::gateThreshold, -30.0f }, { id::gateRange, c.rangeDb } });
        EXPECT_NEAR (strip.gainDbFor (c.levelDb), 12.0 - c.reductionDb, 0.01) << c.levelDb;
        EXPECT_NEAR (strip.processor.getInputModule().gateReductionDb, c.reductionDb, 0.01);
        EXPECT_NEAR (strip.processor.getInputModule().peakDb, c.levelDb + 12.0 - c.reductionDb, 0.01);
    }
}

TEST (VelmorinGate, OpensAtOnceAndClosesAtTheReleaseTimeOnAMonoKey)
{
    NeutralStrip strip ({ { id::gateThreshold, -20.0f },
                          { id::gateRange, -60.0f },
                          { id::gateRelease, 200.0f },
                          { id::gateSidechain, on } },
                        { .sidechain = 1 });

    // With nothing on the key the gate stays shut at its full range, however loud the main signal
    // is.
    EXPECT_NEAR (strip.gainDbFor (-6.0), -60.0, 0.01);
    EXPECT_NEAR (strip.gainDbFor (-6.0, 0.015, strip.steady (0.0, 0.015, 1)), 0.0, 0.1);

    // The envelope falls from 0 dB by 8.686 dB in each release time, and the gate trails it by its 8 ms.
    const auto envelopeDb = -8.686 * (0.8 - 0.008 - strip.latency() / defaultRate) / 0.2;
    // With a latency of 331 samples at 48 kHz, the envelope has fallen to about -34.1 dB, 14.1 dB
    // under the threshold. At two dB for each of those, the gain is about -28.2 dB.
    EXPECT_NEAR (strip.gainDbFor (-6.0, 0.8), 2.0 * (envelopeDb + 20.0), 0.05);
}

TEST (VelmorinEqualisers, EachBandHasItsShapeAtItsFrequency)
{
    for (const auto& [bands, gainDb] : { std::pair (purifyBands, -12.0f), { highlighterBands, 12.0f } })
        for (const auto& band : bands)
        {
            SCOPED_TRACE (band.name);
            const auto response = NeutralStrip ({ { band.gainId, gainDb } }).play (impulse (16384));
            // The default frequency tells the shape: a shelf at either end of the spectrum, a peak
            // in between. A shelf has half of its gain in dB at its own frequency, a peak all of
            // it.
            const auto isLowShelf = band.fDefault <= 100.0f, isHighShelf = band.fDefault >= 12000.0f;

            EXPECT_NEAR (responseDb (response, 1.0), isLowShelf ? gainDb : 0.0, 0.01);
            EXPECT_NEAR (responseDb (response, 23990.0), isHighShelf ? gainDb : 0.0, 0.01);
            EXPECT_NEAR (responseDb (response, band.fDefault, defaultRate, 1),
                         isLowShelf || isHighShelf ? gainDb / 2 : gainDb, 0.01);
        }

    // At a Q of 0.9, half of a peak's gain is reached at 1.7 times its frequency.
    EXPECT_NEAR (NeutralStrip ({ { id::mudGain, -12.0f } }).gainDbAt (425.0), -6.0, 0.02);
}

TEST (VelmorinEqualisers, StayAccurateAtBothEndsOfTheSampleRates)
{
    // 20 Hz is about a ten-thousandth of this rate, where coarse arithmetic in the filter would
    // show as an error in the steady gain.
    NeutralStrip fast ({ { id::rumbleGain, -18.0f }, { id::rumbleFreq, 20.0f } }, { .rate = 192000.0 });
    EXPECT_NEAR (fast.gainDbFor (-20.0, 0.5), -18.0, 0.01);

    NeutralStrip slow ({ { id::airGain, 12.0f }, { id::airFreq, 18000.0f } }, { .rate = 32000.0 });
    // 18 kHz lies above half of the 32 kHz rate. Half the gain turns up at 14400 Hz, which is 0.45
    // of the rate, so that is where the corner is held.
    EXPECT_NEAR (slow.gainDbAt (14400.0), 6.0, 0.02);
}

TEST (VelmorinEqualisers, ABandGlidesInAndOutAndThenLeavesTheSignalAlone)
{
    NeutralStrip strip ({}, { .inputs = 1, .outputs = 1 });
    // 0.2 s holds 80 whole periods, so the tone joins on to itself without a step when it is
    // played again.
    const auto tone = sine (400.0, -30.0, samplesIn (0.2), defaultRate, 1);
    auto output = strip.play (tone);

    strip.set ({ { id::bodyGain, 18.0f }, { id::bodyFreq, 400.0f } });
    output = join (output, strip.play (tone));
    EXPECT_NEAR (peakDb (lastOf (output, 1000)), -12.0, 0.02);

    strip.set (id::bodyGain, 0.005f);
    output = join (output, strip.play (tone));
    EXPECT_LT (largestStep (output), 1.05 * fromDb (18.0) * largestStep (tone));

    const auto hiss = noise (-18.0, 1000, 1, 1);
    // The difference must be exactly zero, though the gain is still 0.005 dB. A filter left
    // running at that gain would alter the samples.
    EXPECT_EQ (peakOf (difference (strip.playAligned (hiss), hiss)), 0.0);
}

TEST (VelmorinDynamics, FollowsItsCurveThroughTheKnee)
{
    constexpr struct
    {
        float levelDb, ratio, reductionDb;
    } cases[] {
        { -23, 4, 0 }, { -22, 2, 1 / 24.0f }, { -20, 4, 0.5625f }, { -17, 4, 2.25f }, { 0, 20, 19 }, { 0, 1, 0 }
    };

    for (const auto& c : cases)
    {
        NeutralStrip strip ({ { id::compRatio, c.ratio } });
        EXPECT_NEAR (strip.gainDbFor (c.levelDb), -c.reductionDb, 0.002) << c.levelDb;
        EXPECT_NEAR (strip.processor.getDynamicsModule().gainReductionDb, c.reductionDb, 0.002);
    }
}

TEST (VelmorinDynamics, AttackAndReleaseAreTimeConstantsInDecibels)
{
    NeutralStrip strip ({ { id::compRatio, 2.0f }, { id::compAttack, 20.0f }, { id::compRelease, 300.0f } },
                        { .rate = 96000.0 });
    const auto output = strip.playAligned (join (strip.steady (0.0, 0.3), strip.steady (-40.0, 0.3)));

    // At 2:1, 0 dB ends up 10 dB down, so after one attack time the reduction is 6.32 dB. The
    // lower level lasts one release time, after which 3.68 dB are left.
    EXPECT_NEAR (peakDb (slice (output, samplesIn (0.02, 96000.0), 1)), -10.0 * oneTimeConstant, 0.01);
    EXPECT_NEAR (peakDb (lastOf (output, 1)), -40.0 - 10.0 * (1.0 - oneTimeConstant), 0.01);
}

TEST (VelmorinDynamics, DensityIsABiasedTanhInLineWithTheSignal)
{
    const auto tone = sine (1000.0, -12.0, samplesIn (0.4));

    for (const double amount : { 0.4, 1.0 })
    {
        const auto drive = 1.0 + 5.0 * amount;
        auto expected = channelOf (tone, 0);

        for (int i = 0; i < expected.getNumSamples(); ++i)
        {
            const double x = expected.getSample (0, i);
            // Subtracting tanh (0.12) keeps silence at zero in spite of the bias, and the power of
            // the drive offsets most of the loudness it adds.
            const auto shaped = (std::tanh (drive * x + 0.12) - std::tanh (0.12)) * std::pow (drive, -0.6);
            expected.setSample (0, i, static_cast<float> (x + amount * (shaped - x)));
        }

        const auto output =
            lastOf (NeutralStrip ({ { id::compDensity, static_cast<float> (100.0 * amount) } }).play (tone), 4800);

        // The bias makes the curve lopsided, which is what creates the even harmonic at 2 kHz. At
        // 40 % the dry and shaped parts are blended, so a delay between them would show in these
        // levels.
        for (const double hz : { 1000.0, 2000.0, 3000.0 })
            EXPECT_NEAR (toneDb (output, hz), toneDb (expected, hz), 0.05) << hz << " Hz at " << amount;
    }
}

TEST (VelmorinOutput, LimiterHoldsTruePeaksAtTheCeilingEvenAtASharpOnset)
{
    // The second has its samples 3 dB below its peaks.
    auto betweenSamples = silence (1500);

    // Two samples up and two down are a sine at a quarter of the rate, sampled 45 degrees off its
    // crests. Its true peak is 0.9 * 1.414 = 1.27, above the ceiling, though no sample is.
    for (int i = 0; i < 1500; ++i)
        for (int channel = 0; channel < 2; ++channel)
            betweenSamples.setSample (channel, i, i % 4 < 2 ? 0.9f : -0.9f);

    for (const auto& [burst, gainDb] :
         { std::pair (sine (6000.0, 0.0, 1500), 24.0f), { betweenSamples, 0.0f }, { impulse (1500), 24.0f } })
    {
        NeutralStrip strip ({ { id::limiterOn, on }, { id::outputGain, gainDb } });
        const auto input = join (silence (500), burst);
        const auto output = strip.playAligned (input);

        EXPECT_LE (peakDb (output), ceilingDb + 1.0e-4);
        // The lower bound matters as well: a limiter that turned down more than it needs to would
        // fail here.
        EXPECT_NEAR (truePeakDb (output), ceilingDb, 0.15);
    }
}

TEST (VelmorinOutput, LimiterReportsItsReductionAndReleasesOver60Ms)
{
    NeutralStrip strip ({ { id::limiterOn, on } });
    // 5.7 dB lies 6 dB above the ceiling of -0.3 dB.
    EXPECT_NEAR (strip.gainDbFor (5.7, 0.6), -6.0, 0.02);
    EXPECT_NEAR (strip.processor.getOutputModule().limiterReductionDb, 6.0, 0.02);
    EXPECT_NEAR (strip.processor.getOutputModule().peakDb, ceilingDb, 0.02);

    // Down by a slope, since a step would ring and ask for more reduction.
    auto slope = strip.steady (5.7, 0.001);
    slope.applyGainRamp (0, slope.getNumSamples(), 1.0f, static_cast<float> (fromDb (-25.7)));
    // From here the gain rises from about 0.5. One release time shrinks the missing half to 0.5 *
    // 0.368 = 0.184, so about 0.816 is expected.
    strip.play (slope);

    // The hold and half of the average come before the release.
    EXPECT_NEAR (fromDb (strip.gainDbFor (-20.0, 0.06 + 0.0085)), 1.0 - 0.5 * (1.0 - oneTimeConstant), 0.005);

    strip.set (id::limiterOn, off);
    EXPECT_NEAR (strip.gainDbFor (5.7), 0.0, 1.0e-4);
    EXPECT_EQ (strip.processor.getOutputModule().limiterReductionDb, 0.0f);
}

TEST (VelmorinOutput, PolarityPassesThroughZeroOver20Ms)
{
    NeutralStrip strip ({ { id::outputGain, -6.0f } });
    strip.play (constant (1.0f, 1000));
    strip.set (id::phaseInvert, on);

    const auto output = strip.play (constant (1.0f, 2000));
    EXPECT_NEAR (output.getSample (1, 1999), -fromDb (-6.0), 1.0e-6);
    // The swing from +0.501 to -0.501 spread evenly over 960 samples makes a step of about
    // 0.00104.
    EXPECT_NEAR (largestStep (output), 2.0 * fromDb (-6.0) / samplesIn (0.02), 1.0e-4);
}
} // namespace strip
