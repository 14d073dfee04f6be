/*
 * Checks the strip as a whole: its defaults, latency, bypasses, module order, key routing,
 * automatic level and delta output. Each case sets up a strip, plays a signal into it and compares
 * either a measured gain with a sum in dB or the samples themselves. State carries over from one
 * play to the next, so the switching tests first fill the delays, then change a parameter and
 * study the transition. Where equality is exact, the signal must pass through untouched, not
 * merely sound the same.
 */
#include "tests/plugins/strip/Strip.h"

namespace strip
{
namespace
{
constexpr int densityLatency = 60;

int countSilentSamples (const Audio& audio)
{
    const auto* samples = audio.getReadPointer (0);
    // Counts exact zeros anywhere in the first channel, not only at its start.
    return static_cast<int> (std::count (samples, samples + audio.getNumSamples(), 0.0f));
}
} // namespace

TEST (VelmorinProcessor, AFreshStripCompressesAndLimitsWithFlatEqualisers)
{
    Rig<VelmorinAudioProcessor> rig;
    // At -70 dB the tone stays below the compressor and the limiter, which leaves the equalisers
    // to show that they are flat.
    EXPECT_NEAR (rig.gainDbAt (1000.0, -70.0), 0.0, 0.001);
    EXPECT_LT (peakDb (rig.play (constant (1.0f, samplesIn (0.5)))), -0.3); // The onset outruns the compressor.
    // Half a second later the compressor has settled: 0 dB is 20 dB over a threshold of -20 dB,
    // and 4:1 takes off 15 of them.
    EXPECT_NEAR (peakDb (rig.play (constant (1.0f, 100))), -15.0, 0.01);
}

TEST (VelmorinProcessor, FrequenciesHaveTheirGeometricMeanAtHalfTravel)
{
    NeutralStrip strip;
    // 63.2456 is the root of 20 * 200, and 5196.15 below is the root of 3000 * 9000.
    EXPECT_NEAR (strip.parameter (id::rumbleFreq).convertFrom0to1 (0.5f), 63.2456, 0.01);
    EXPECT_NEAR (strip.parameter (id::presenceFreq).convertFrom0to1 (0.5f), 5196.15, 0.01);
}

TEST (VelmorinProcessor, WithAllModulesBypassedItOnlyDelaysByItsLatencyAndDeltaIsSilent)
{
    const Values busy { { id::inputGain, 12.0f },   { id::gateThreshold, 0.0f }, { id::gateRange, -20.0f },
                        { id::mudGain, -9.0f },     { id::airGain, 9.0f },       { id::compRatio, 8.0f },
                        { id::compDensity, 80.0f }, { id::outputGain, 20.0f },   { id::limiterOn, on },
                        { id::phaseInvert, on },    { id::routingOrder, 4.0f } };

    // The lookahead is 5 ms in whole samples, rounded down: 220.5 becomes 220 at 44.1 kHz. The
    // other two parts of the latency are the same number of samples at each rate.
    for (const auto& [rate, lookahead] : { std::pair (44100.0, 220), { 48000.0, 240 }, { 96000.0, 480 } })
    {
        NeutralStrip strip (busy, { .rate = rate });
        const auto input = noise (-6.0, 4000);
        // The modules are busy before they are bypassed, so leftovers in their state would show up
        // later.
        strip.play (input);

        for (const auto* bypass :
             { id::bypassInput, id::bypassPurify, id::bypassDynamics, id::bypassHighlighter, id::bypassOutput })
            strip.set (bypass, on);

        // These 4000 samples give the bypass fades time to end, since 20 ms are 1920 samples even
        // at 96 kHz. Only then can the output match the input exactly.
        strip.play (input);
        EXPECT_EQ (strip.latency(), lookahead + 31 + densityLatency);
        EXPECT_EQ (peakOf (difference (strip.playAligned (input), input)), 0.0);

        strip.set (id::deltaListen, on);
        // Delta subtracts the delayed input from the output. With both the same, each sample is
        // zero, provided that the two paths are delayed alike.
        EXPECT_EQ (peakOf (strip.play (input)), 0.0);
    }
}

TEST (VelmorinProcessor, EachBypassFadesItsOwnModuleOver20Ms)
{
    const struct
    {
        const char* bypass;
        Values effect; // Turns a steady 0 dB down by 12 dB or, for the boost, up.
    } cases[] { { id::bypassInput, { { id::inputGain, -12.0f } } },
                { id::bypassPurify, { { id::rumbleGain, -12.0f } } },
                { id::bypassDynamics, { { id::compThreshold, -24.0f }, { id::compRatio, 2.0f } } },
                { id::bypassHighlighter, { { id::weightGain, 12.0f } } },
                { id::bypassOutput, { { id::outputGain, -12.0f } } } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.bypass);
        NeutralStrip strip (c.effect);
        const auto gainDb = strip.gainDbFor (0.0);
        EXPECT_NEAR (std::abs (gainDb), 12.0, 0.01);

        strip.set (c.bypass, on);
        const auto output = strip.play (strip.steady (0.0, 0.03));
        EXPECT_EQ (peakOf (lastOf (output, 1)), 1.0);
        // A straight fade of 12 dB down covers 0.749 in 960 samples. Steps of up to twice that
        // slope are allowed, which leaves room for a curved fade but not for a jump.
        EXPECT_LT (largestStep (output), 2.0 * std::abs (fromDb (gainDb) - 1.0) / samplesIn (0.02));
    }
}

TEST (VelmorinProcessor, EachRoutingRunsTheModulesInTheOrderOfItsNameFromTheFirstBlock)
{
    for (int index = 0; index < numRoutings; ++index)
    {
        NeutralStrip strip ({ { id::routingOrder, static_cast<float> (index) },
                              { id::rumbleGain, -4.0f },
                              { id::weightGain, 12.0f },
                              { id::compThreshold, -40.0f },
                              { id::compRatio, 2.0f } });

        const auto name = strip.parameter (id::routingOrder).getCurrentValueAsText();
        const auto before = name.upToFirstOccurrenceOf ("Dynamics", false, false);
        // The compressor hears only what the modules before it have done. With both equalisers
        // ahead it detects -20 - 4 + 12 = -12 dB, 28 dB over the threshold, and takes off 14 dB.
        // That leaves 8 - 14 = -6 dB.
        const auto detectedDb =
            -20.0 + (before.contains ("Purify") ? -4.0 : 0.0) + (before.contains ("Highlighter") ? 12.0 : 0.0);

        // Silence may last only as long as the latency. A strip that began in the default order
        // and then faded over to the chosen one would be silent for longer.
        EXPECT_EQ (countSilentSamples (strip.play (strip.steady (-20.0, 0.05))), strip.latency());
        EXPECT_NEAR (strip.gainDbFor (-20.0, 1.0), 8.0 - (detectedDb + 40.0) / 2.0, 0.01) << name;
    }
}

TEST (VelmorinProcessor, AReorderFadesOutKeepsSilentAndFadesInUnlessItIsTakenBack)
{
    // 720 samples are 15 ms at 48 kHz, and both they and half of them are whole blocks of 120.
    constexpr int fadeSamples = 720, blockSize = 120;
    NeutralStrip strip ({}, { .blockSize = blockSize });
    strip.play (constant (1.0f, 1200));

    strip.set (id::routingOrder, 3.0f);
    const auto reordered = strip.play (constant (1.0f, 2400));
    EXPECT_NEAR (largestStep (reordered), 1.0 / fadeSamples, 1.0e-4);
    EXPECT_EQ (countSilentSamples (reordered), 1 + densityLatency + 64); // The fade's last sample is the first.
    EXPECT_EQ (peakOf (lastOf (reordered, 1)), 1.0);

    strip.set (id::routingOrder, 1.0f);
    const auto begun = strip.play (constant (1.0f, fadeSamples / 2));
    // The old order returns halfway through the fade-out, when the gain is 1 - 360 / 720 = 0.5.
    // The output must turn round there instead of going on to silence.
    strip.set (id::routingOrder, 3.0f);
    const auto takenBack = join (begun, strip.play (constant (1.0f, 2400)));
    EXPECT_NEAR (takenBack.findMinMax (0, 0, takenBack.getNumSamples()).getStart(), 0.5, 0.001);
    EXPECT_EQ (peakOf (lastOf (takenBack, 1)), 1.0);
}

TEST (VelmorinProcessor, TheKeyReachesOnlyTheDetectorThatAsksForIt)
{
    // The main signal, at -30 dB, closes the gate by 20 dB and is not compressed. The key has only its right channel.
    auto key = constant (1.0f, samplesIn (0.3));
    // With its left channel empty, the key is missed by a detector that listens to the left side
    // only.
    key.clear (0, 0, key.getNumSamples());

    constexpr struct
    {
        float gateKeyed, compKeyed, routing;
        int keyChannels;
        // The key at 0 dB opens the gate, which adds back its 20 dB, and costs 10 dB in a 2:1
        // compressor with its threshold at -20 dB. Keyed compression alone therefore gives -20 -
        // 10 = -30 dB, and both together -10 dB. With no key channels, both detectors fall back to
        // the main signal.
        double gainDb;
    } cases[] { { off, off, 0, 2, -20 }, { on, off, 0, 2, 0 },  { off, on, 0, 2, -30 },
                { on, on, 1, 2, -10 },   { on, on, 2, 2, -10 }, { on, on, 0, 0, -20 } };

    for (const auto& c : cases)
    {
        NeutralStrip strip ({ { id::gateThreshold, -20.0f },
                              { id::gateRange, -40.0f },
                              { id::compRatio, 2.0f },
                              { id::gateSidechain, c.gateKeyed },
                              { id::compSidechain, c.compKeyed },
                              { id::routingOrder, c.routing } },
                            { .sidechain = c.keyChannels });
        EXPECT_NEAR (strip.gainDbFor (-30.0, 0.3, key), c.gainDb, 0.01) << "case " << &c - cases;
    }
}

TEST (VelmorinProcessor, ANonFiniteKeySampleCountsAsSilence)
{
    const auto outputWith = [] (float sample)
    {
        NeutralStrip strip ({ { id::gateThreshold, -20.0f },
                              { id::gateRange, -40.0f },
                              { id::compRatio, 2.0f },
                              { id::gateSidechain, on },
                              { id::compSidechain, on } },
                            { .sidechain = 2 });
        auto key = noise (-15.0, 4000, 2);
        // The bad sample comes a quarter of the way in, so that if it stuck in a detector, the
        // 3000 samples after it would differ.
        key.setSample (0, 1000, sample);
        return strip.play (noise (-18.0, 4000), key);
    };

    for (const float poison : { NAN, INFINITY })
        EXPECT_EQ (peakOf (difference (outputWith (poison), outputWith (0.0f))), 0.0);
}

TEST (VelmorinProcessor, AutoLevelUndoesAllButTheOutputGainAndLetsGoIn400Ms)
{
    NeutralStrip strip (
        { { id::inputGain, -5.0f }, { id::nasalGain, -4.0f }, { id::outputGain, 2.0f }, { id::autoLevel, on } });
    // The tone sits on the nasal band, so 5 + 4 = 9 dB are lost and made up again, and only the 2
    // dB of output gain remain. The 2.5 s give the slow correction time to settle.
    EXPECT_NEAR (strip.gainDbAt (1500.0, -30.0, 2.5), 2.0, 0.05);

    strip.set (id::autoLevel, off);
    // Without the correction the sum is -5 - 4 + 2 = -7 dB, measured just after the 400 ms are
    // over.
    EXPECT_NEAR (strip.gainDbAt (1500.0, -30.0, 0.41), -7.0, 0.01);
}

TEST (VelmorinProcessor, DeltaIsWhatTheStripChangesAndNeverNonFinite)
{
    // 6.0206 dB is a gain of 2, so the output less the input is 2x - x = x: the delta must equal
    // the input itself.
    NeutralStrip strip ({ { id::inputGain, 6.0206f }, { id::deltaListen, on } });
    auto input = noise (-18.0, 2000);
    EXPECT_LT (peakDb (difference (strip.playAligned (input), input)), -100.0);

    // The two channels get different kinds of bad sample at different times, and the whole output
    // must stay finite.
    input.setSample (0, 100, NAN);
    input.setSample (1, 900, INFINITY);
    EXPECT_TRUE (isFinite (strip.play (input)));
}
} // namespace strip
