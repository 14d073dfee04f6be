/*
 * Measures the compressor's sound through its whole processor, from static curves and timing to
 * key routing, saturation and the history feed. Most gain tests use GainProbe: a faint constant
 * goes through the main input while a sine in the sidechain drives the detector, so the output
 * level less the input level is the gain. Successive calls on one probe continue from the same
 * state, which is how attack and release are timed. Expected values are worked out from the
 * threshold, ratio and time constants rather than recorded.
 */
#include "plugins/comp/PluginProcessor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace comp
{
namespace
{
using namespace test;
using Pellack = Rig<PellackAudioProcessor>;

constexpr int lookaheadSamples = 240;
constexpr double probeDb = -60.0; // Too quiet to be saturated.

// Insert keeps entries that are already there, so a caller's own compression or auto gain wins
// over the defaults given here.
Values working (CompStyle::Index style, Values more = {})
{
    more.insert ({ { id::style, static_cast<float> (style) }, { id::compression, 100 }, { id::autoGain, 0 } });
    return more;
}

/** Keyed from outside, with a steady input: the output then traces the gain itself. */
struct GainProbe : Pellack
{
    GainProbe (Values values, double rate = defaultRate) : Pellack (values, { .rate = rate, .sidechain = 2 })
    {
        set (id::externalKey, 1.0f);
    }

    /** The gain at the end of a stretch of this sine in the key. */
    double gainDbAfter (double seconds, double keyDb, double keyHz = 1000.0)
    {
        const auto length = samplesIn (seconds, getSetup().rate);
        const auto input = constant (static_cast<float> (fromDb (probeDb)), length);
        // Just the final sample is read. As the input is constant, its own delay through the
        // plugin doesn't matter.
        return peakDb (lastOf (play (input, sine (keyHz, keyDb, length, getSetup().rate)), 1)) - probeDb;
    }

    // The key's effect reaches the output this much later, so timed measurements have to allow for
    // it.
    double latencySeconds() const { return processor.getLatencySamples() / getSetup().rate; }
};
} // namespace

TEST (PellackSound, EachStyleSettlesOnItsStaticCurve)
{
    // At full compression the threshold is -40 dB, so a key at -10 is 30 dB over and loses 1 - 1 /
    // ratio of that: 26.25 dB at a ratio of 8. The warm knee is 24 dB wide and starts at -52,
    // hence no reduction at -52.5.
    const struct
    {
        CompStyle::Index style;
        float compression;
        double keyDb, expectedDb;
    } cases[] {
        { CompStyle::punch, 100, -10, -30.0 * 7 / 8 },
        { CompStyle::dynamic, 100, -10, -30.0 * 3 / 4 },
        { CompStyle::smooth, 100, -10, -30.0 * 2 / 3 },
        { CompStyle::warm, 100, -10, -30.0 * 9 / 10 },
        { CompStyle::punch, 50, -9.25, -10.0 * 7 / 8 }, // Halfway from +1.5 to -40 dB.
        { CompStyle::warm, 100, -40, -3.0 * 9 / 10 },   // In the middle of the knee: an eighth of its width.
        { CompStyle::warm, 100, -52.5, 0.0 },           // Below the knee.
        { CompStyle::warm, 0, -0.3, 0.0 },              // With no compression, the knee begins at full scale.
        { CompStyle::dynamic, 0, -0.3, 0.0 },
    };

    for (const auto& c : cases)
    {
        GainProbe probe (working (c.style, { { id::compression, c.compression }, { id::attack, 0 } }));
        EXPECT_NEAR (probe.gainDbAfter (0.3, c.keyDb), c.expectedDb, 0.3) << c.style << " at " << c.keyDb;
        // The processor reports reduction as a positive number, the opposite sign of the gain.
        EXPECT_NEAR (probe.processor.gainReductionDb, -c.expectedDb, 0.3);
    }
}

TEST (PellackSound, AttackTakesItsNominalTimeWithAndWithoutFeedback)
{
    for (const auto& [style, seconds] : { std::pair { CompStyle::punch, 0.06 }, { CompStyle::smooth, 0.05 } })
    {
        GainProbe probe (working (style, { { id::attack, 100 } }));
        // Must be taken first, in its own statement, because the 0.6 s call below carries on from
        // this state to the settled value. After one time constant the gain has covered 1 - 1 / e
        // = 0.63 of the way.
        const auto earlyDb = probe.gainDbAfter (seconds + probe.latencySeconds(), 0.0);

        // The detector's own averaging lags a little.
        EXPECT_NEAR (earlyDb / probe.gainDbAfter (0.6, 0.0), 0.62, 0.03) << style;
    }
}

TEST (PellackSound, ReleaseFollowsItsKnobTheLinkAndTheAutomaticFastStage)
{
    // The linked case has its release knob at 0 but follows the attack instead. Smooth uses the
    // automatic fast stage, 0.35 of the knob's time, even without autoRelease.
    const struct
    {
        const char* what;
        Values values;
        double timeConstantSeconds;
    } cases[] {
        { "shortest", working (CompStyle::dynamic, { { id::release, 0 } }), 0.04 },
        { "longest", working (CompStyle::punch, { { id::release, 100 } }), 0.8 },
        { "linked", working (CompStyle::punch, { { id::release, 0 }, { id::linkTime, 1 } }), 0.22 },
        { "automatic", working (CompStyle::punch, { { id::release, 100 }, { id::autoRelease, 1 } }), 0.35 * 0.8 },
        { "forced automatic", working (CompStyle::smooth, { { id::release, 100 } }), 0.35 * 1.5 },
    };

    for (const auto& c : cases)
    {
        GainProbe probe (c.values);
        // Builds up a reduction to release from; the silent key below then lets it go.
        probe.gainDbAfter (0.3, -20.0);

        // Between two moments at which the detector has fallen silent.
        const auto firstDb = probe.gainDbAfter (0.09, -200.0), secondDb = probe.gainDbAfter (0.05, -200.0);
        // The reduction decays exponentially in dB, so two readings 0.05 s apart give the time
        // constant: 0.04 s would leave them a factor of e^1.25 = 3.5 apart.
        EXPECT_NEAR (0.05 / std::log (firstDb / secondDb) / c.timeConstantSeconds, 1.0, 0.02) << c.what;
    }
}

TEST (PellackSound, TheAutomaticReleasesSecondStageSlowsDownAfterDenseMaterial)
{
    const auto timeScaleAfter = [] (double burstSeconds)
    {
        // The midpoint is geometric: the square root of 20 * 800 is 126.5.
        constexpr double releaseSeconds = 0.1265; // Midway between 20 and 800 ms.
        GainProbe probe (working (CompStyle::punch, { { id::autoRelease, 1 } }));
        probe.gainDbAfter (burstSeconds, -10.0);

        // The first 60 ms take the gain past the fast stage, so the 10 ms after them show the
        // second one. With a 20 ms burst they also make up the 80 ms during which the density
        // rises, for a factor of 0.87.
        const auto firstDb = probe.gainDbAfter (0.06, -200.0), secondDb = probe.gainDbAfter (0.01, -200.0);
        return 0.01 / std::log (firstDb / secondDb) / releaseSeconds;
    };

    // From 0.7 to 2.5 as the density rises, which takes 0.8 s. It goes on rising while the reduction lasts.
    EXPECT_NEAR (timeScaleAfter (0.02), 0.7 + 1.8 * (1.0 - std::exp (-0.08 / 0.8)), 0.05);
    // 4 s are five time constants of the density, which is then within 1% of its end.
    EXPECT_NEAR (timeScaleAfter (4.0), 2.5, 0.05);
}

TEST (PellackSound, ALongReleaseAtAHighRateDoesNotStall)
{
    // The final 0.54 dB are released over 5 s at 192 kHz, under a millionth of a dB per sample.
    // Near 27 dB a single-precision value can't take so small a step and would stand still.
    GainProbe probe (working (CompStyle::warm, { { id::release, 100 }, { id::attack, 0 } }), 192000.0);
    probe.set (id::lookahead, 1.0f); // Holds the peak, so the level has no ripple.
    probe.gainDbAfter (0.05, -10.0);

    const auto startDb = probe.gainDbAfter (0.05, -10.6);
    // One second of a 5 s release covers 18% of 0.54 dB, about 0.1 dB.
    EXPECT_NEAR (probe.gainDbAfter (1.0, -10.6) - startDb, 0.6 * 0.9 * (1.0 - std::exp (-1.0 / 5.0)), 0.01);
}

TEST (PellackSound, KeyFiltersKeepLowsAndHighsFromTriggering)
{
    // Two octaves into a second-order slope is 24.1 dB; seven eighths of that is no longer taken away.
    for (const double keyHz : { 125.0, 2000.0 })
    {
        // The key is 40 dB over the threshold, and still 16 dB over when filtered, so both
        // readings lie on the straight part of the curve and their difference is 7/8 of the
        // filter's loss.
        const auto gainDb = [=] (const Values& filters)
        { return GainProbe (working (CompStyle::punch, filters)).gainDbAfter (0.2, 0.0, keyHz); };

        EXPECT_NEAR (gainDb ({ { keyHz < 500.0 ? id::keyLowCut : id::keyHighCut, 500 } }) - gainDb ({}), 21.1, 0.3);
    }
}

TEST (PellackSound, LookaheadCatchesATransientThatOtherwisePassesAtTheSameLatency)
{
    const auto burst = join (silence (1000), sine (2000.0, -10.0, 2000));
    std::set<int> latencies;

    // Input and key are the same burst, so the external key must give the same result as the
    // internal one.
    for (const bool external : { false, true })
        for (const bool lookahead : { false, true })
        {
            Pellack rig (working (CompStyle::punch,
                                  { { id::attack, 0 }, { id::lookahead, lookahead }, { id::externalKey, external } }),
                         { .sidechain = 2 });
            const auto outputDb = peakDb (rig.play (burst, burst));

            // Settled, the burst loses 7/8 of 30 dB and comes out at -36.25 dB. With lookahead
            // even its onset stays under -36; without, the onset passes nearly whole.
            EXPECT_TRUE (lookahead ? outputDb < -36.0 : outputDb > -16.0) << outputDb << ", external " << external;
            latencies.insert (rig.processor.getLatencySamples());
        }

    // Toggling lookahead or the key must not change the latency, or the host's delay compensation
    // would have to shift.
    EXPECT_EQ (latencies.size(), 1u);
}

TEST (PellackSound, IdleAndDryPathsAreTheInputDelayedByTheLatency)
{
    // The second case is set to compress and trim, but with no wet signal in the mix neither may
    // be heard.
    const Values cases[] { {}, working (CompStyle::warm, { { id::mix, 0 }, { id::trim, 6 } }) };
    const auto input = noise (-24.0, 4000);

    for (const auto& values : cases)
    {
        Pellack rig (values);
        EXPECT_GT (rig.processor.getLatencySamples(), lookaheadSamples);
        EXPECT_LT (peakDb (difference (rig.play (input), delayed (input, rig.processor.getLatencySamples()))), -120.0);
    }
}

TEST (PellackSound, MixAddsTheDrySignalInPhaseWithTheTrimmedOne)
{
    Pellack rig (working (CompStyle::warm, { { id::compression, 0 }, { id::mix, 25 }, { id::trim, 12 } }));

    for (const double hz : { 100.0, 5000.0, 18000.0 })
        EXPECT_NEAR (rig.gainDbAt (hz, probeDb, 0.05), toDb (0.75 + 0.25 * fromDb (12.0)), 0.01) << hz;
}

TEST (PellackSound, SaturationAddsTheSecondHarmonicOfEachStylesBias)
{
    // The series of tanh about the bias b gives a second harmonic of amount * drive * tanh (b) * a^2 / 2.
    constexpr double levelDb = -26.0;
    // In order of the style index; the first style adds no second harmonic.
    const double curvature[] { 0.0, 0.35 * 0.6 * std::tanh (0.15), 0.25 * 0.5 * std::tanh (0.1), std::tanh (0.3) };

    for (int style = 0; style < CompStyle::count; ++style)
    {
        Pellack rig;
        rig.set (id::style, static_cast<float> (style));
        // The first half is dropped, so that the onset doesn't blur the harmonics.
        const auto output = lastOf (rig.play (sine (1000.0, levelDb, samplesIn (0.2))), samplesIn (0.1));

        EXPECT_NEAR (toneDb (output, 1000.0), levelDb, 0.02) << style;
        // Subtracting twice the level divides by a^2, which leaves half the curvature. For the
        // last style that is 0.146, a harmonic at about -69 dB.
        EXPECT_NEAR (fromDb (toneDb (output, 2000.0) - 2.0 * levelDb), curvature[style] / 2.0, 0.0005) << style;
    }
}

TEST (PellackSound, AutoGainRestoresTheLoudnessAndGlidesBackWhenSwitchedOff)
{
    Pellack rig (working (CompStyle::punch, { { id::attack, 0 } }));
    // 16 dB over the threshold at a ratio of 8 is 14 dB of reduction.
    EXPECT_NEAR (rig.gainDbAt (1000.0, -24.0, 1.5), -14.0, 0.3);

    rig.set (id::autoGain, 1.0f);
    EXPECT_NEAR (rig.gainDbAt (1000.0, -24.0, 1.5), 0.0, 0.5); // The uncompressed onset is still in the average.

    rig.set (id::autoGain, 0.0f);
    // The reading comes after just 0.41 s, so the make-up gain must have glided away by then.
    EXPECT_NEAR (rig.gainDbAt (1000.0, -24.0, 0.41), -14.0, 0.3);
}

TEST (PellackSound, KeyListenPlaysTheKeyThatEachBusLayoutProvides)
{
    const struct
    {
        int mainChannels, keyChannels;
        // The key has 1 kHz on the left and 3 kHz on the right, the main input 2 kHz. A mono key
        // feeds both outputs, a mono output takes the left key channel, and without a key bus the
        // main input is heard.
        double firstHz, lastHz;
    } cases[] { { 2, 2, 1000, 3000 }, { 2, 1, 1000, 1000 }, { 1, 2, 1000, 1000 }, { 2, 0, 2000, 2000 } };

    constexpr int length = 6000;
    auto key = sine (1000.0, -12.0, length);
    key.copyFrom (1, 0, sine (3000.0, -12.0, length), 0, 0, length);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.mainChannels << " main, " << c.keyChannels << " key");
        Pellack rig (working (CompStyle::punch, { { id::externalKey, 1 }, { id::keyListen, 1 } }),
                     { .inputs = c.mainChannels, .outputs = c.mainChannels, .sidechain = c.keyChannels });
        const auto output = lastOf (rig.play (sine (2000.0, -12.0, length), key), 4800);

        EXPECT_NEAR (toneDb (output, c.firstHz), -12.0, 0.02);
        EXPECT_NEAR (toneDb (output, c.lastHz, defaultRate, c.mainChannels - 1), -12.0, 0.02);
    }
}

TEST (PellackSound, EitherKeyChannelDrivesAMonoBusEvenAfterANonFiniteSample)
{
    constexpr int length = 9600;

    for (const int channel : { 0, 1 })
        for (const float poison : { 0.0f, NAN, INFINITY })
        {
            Pellack rig (working (CompStyle::punch, { { id::externalKey, 1 } }),
                         { .inputs = 1, .outputs = 1, .sidechain = 2 });

            auto key = sine (1000.0, -16.0, length);
            // One channel alone must drive the detector at full level: averaging with the silent
            // one would lower the key and the reduction.
            key.clear (1 - channel, 0, length);
            // Zero is the control case. A non-finite value that stayed in the detector would still
            // spoil the last 100 samples.
            key.setSample (channel, 100, poison);

            // The input is at 0 dB, so the output is the gain: 24 dB over, times 7/8, is 21.
            EXPECT_NEAR (peakDb (lastOf (rig.play (constant (1.0f, length), key), 100)), -21.0, 0.3)
                << poison << " in channel " << channel;
        }
}

TEST (PellackSound, TheHistoryGetsAPointEveryTenMillisecondsUntilItsQueueIsFull)
{
    Pellack rig (working (CompStyle::punch, { { id::autoGain, 1 }, { id::trim, 6 } }), { .rate = 44100.0 });

    const auto pointsOf = [&] (double seconds)
    {
        std::vector<HistoryPoint> points;
        rig.play (sine (1000.0, -16.0, samplesIn (seconds, 44100.0), 44100.0));
        rig.processor.historyFeed().drain ([&] (const auto& point) { points.push_back (point); });
        return points;
    };

    const auto points = pointsOf (0.5);
    // 10 ms are 441 samples at this rate, and 22050 / 441 = 50.
    ASSERT_EQ (points.size(), 50u);
    EXPECT_NEAR (toDb (points.back().inPeak), -16.0, 0.05);
    // -16 less 21 dB of reduction: the output peak includes neither the auto gain nor the 6 dB of
    // trim.
    EXPECT_NEAR (toDb (points.back().outPeak), -37.0, 0.3);
    EXPECT_NEAR (points.back().grDb, -21.0, 0.3);

    // 5.5 s would give 550 points, but nothing drains the queue while it plays, so those past 511
    // are lost.
    EXPECT_EQ (pointsOf (5.5).size(), 511u);
}
} // namespace comp
