/*
 * Plays test signals through the whole processor and measures what comes out: levels, differences
 * between two renderings, and the gain reduction it reports. Settings are built as layered band
 * values and given to a rig, either from the start or as a change between two stretches of audio.
 * The first tests cover the static filters, targets, solo and switching; the later ones cover
 * dynamics, presets and parameter texts.
 */
#include "tests/plugins/eq/Bands.h"

#include <gtest/gtest.h>

namespace eq
{
namespace
{
using namespace test;
using enum EQBandType;
using enum BandTarget;

/** A bell at 1 kHz with a threshold of -30 dB. Its release is slow, so it holds the peaks of a sine. */
Values dynamicBell (std::initializer_list<BandValue> changes = {})
{
    // The inner call supplies the defaults and the outer one writes over them, so a change wins
    // over a default of the same name.
    return band (0, changes,
                 band (0, { { id::freq, 1000 }, { id::dynamic, 1 }, { id::threshold, -30 }, { id::range, 12 } }));
}

// With the right channel silent, mid and side each hold half of the left signal, so the effect on
// either can be told from the two outputs.
Audio toneOnTheLeft()
{
    auto audio = sine (1000.0, -20.0, samplesIn (0.1));
    audio.clear (1, 0, audio.getNumSamples());
    return audio;
}

/** The gain from the input's left channel into one of the output's, with its sign, once settled. */
double gainInto (int channel, const Audio& output, const Audio& input)
{
    // Sample 4332 of 4800: 90 periods let the filter settle, and at a crest the divisor is far
    // from zero.
    constexpr int crest = 90 * 48 + 12; // A quarter into a period of 1 kHz.
    return output.getSample (channel, crest) / input.getSample (0, crest);
}
} // namespace

TEST (TirraneSound, AFreshInstanceIsTransparent)
{
    TirraneRig rig;
    const auto input = noise (-12.0, 8000);
    EXPECT_LT (peakDb (difference (rig.play (input), input)), -120.0);
    EXPECT_EQ (rig.processor.getLatencySamples(), 0);
}

TEST (TirraneSound, BandsAndOutputGainAddUpFromTheFirstSample)
{
    // The high-pass is given 12 dB of gain, which must have no effect: it reads -3 dB at its
    // corner. The shelf reads half its 6 dB at its own frequency.
    auto values = band (0, { { id::type, HighPass }, { id::freq, 50 }, { id::q, 0.7071 }, { id::gain, 12 } });
    values = band (1, { { id::freq, 1000 }, { id::gain, -6 }, { id::q, 4 } }, values);
    values = band (8, { { id::gain, 18 } }, values); // Off.
    values = band (9, { { id::bypass, 0 }, { id::type, HighShelf }, { id::freq, 8000 }, { id::gain, 6 } }, values);
    values[id::outputGain] = -2.0f;

    // An impulse has its energy in the first sample, so any fade from the default settings at the
    // start would falsify the response.
    const auto response = TirraneRig (values).play (impulse (16384));

    for (const auto& [hz, db] : { std::pair (50.0, -3.0), { 1000.0, -6.0 }, { 8000.0, 3.0 }, { 24000.0, 5.9 } })
        EXPECT_NEAR (responseDb (response, hz), db - 2.0, 0.05) << hz;
}

TEST (TirraneSound, ANarrowBellAtTheBottomHasItsGainAtHighRates)
{
    TirraneRig rig (band (0, { { id::freq, 20 }, { id::q, 10 }, { id::gain, 18 } }), { .rate = 192000.0 });
    // Such a bell rings for long: with a = 10^(18 / 40) = 2.82 its time constant is 2.82 * 10 /
    // (pi * 20) = 0.45 s, hence the longer measurement.
    EXPECT_NEAR (rig.gainDbAt (20.0, -30.0, 2.5), 18.0, 0.05);
}

TEST (TirraneSound, ATargetChoosesWhatIsFilteredAndWhatSoloPlays)
{
    // The bell doubles its target at 1 kHz. For Mid, the halves 0.5 and 0.5 become 1.0 and 0.5, so
    // left is 1.5 and right 0.5; for Side, right is 0.5 - 1.0 = -0.5. A soloed side plays with the
    // same sign in both channels. In mono, Side and Right find nothing to act on: the signal
    // passes unchanged, and their solo is silent.
    constexpr struct
    {
        BandTarget target;
        double left, right, soloLeft, soloRight, mono, monoSolo;
    } cases[] { { Stereo, 2.0, 0.0, 1.0, 0.0, 2.0, 1.0 },
                { Mid, 1.5, 0.5, 0.5, 0.5, 2.0, 1.0 },
                { Side, 1.5, -0.5, 0.5, 0.5, 1.0, 0.0 },
                { Left, 2.0, 0.0, 1.0, 0.0, 2.0, 1.0 },
                { Right, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0 } };

    const auto input = toneOnTheLeft();

    for (const auto& c : cases)
        for (const bool solo : { false, true })
        {
            SCOPED_TRACE (testing::Message() << "target " << static_cast<int> (c.target) << ", solo " << solo);
            TirraneRig rig (band (
                0, { { id::freq, 1000 }, { id::gain, toDb (2.0) }, { id::target, c.target }, { id::solo, solo } }));

            const auto output = rig.play (input);
            EXPECT_NEAR (gainInto (0, output, input), solo ? c.soloLeft : c.left, 0.005);
            EXPECT_NEAR (gainInto (1, output, input), solo ? c.soloRight : c.right, 0.005);

            rig.prepare ({ .inputs = 1, .outputs = 1 });
            EXPECT_NEAR (gainInto (0, rig.play (input), input), solo ? c.monoSolo : c.mono, 0.005);
        }

    // The table's right input is silent, so a band on Right is checked here with a tone in both
    // channels: -20 + 6 = -14 dB.
    TirraneRig rig (band (0, { { id::freq, 1000 }, { id::gain, 6 }, { id::target, Right } }));
    EXPECT_NEAR (toneDb (lastOf (rig.play (sine (1000.0, -20.0, 4800)), 2400), 1000.0, defaultRate, 1), -14.0, 0.02);
}

TEST (TirraneSound, SoloedRegionsAreTakenFromTheInputAndSummed)
{
    auto values = band (0, { { id::freq, 1000 }, { id::gain, -18 } }, { { id::outputGain, -24.0f } });
    TirraneRig rig (band (5, { { id::solo, 1 }, { id::q, 2 } }, values)); // At 1 kHz, and off.

    // Solo leaves out both the -18 dB bell and the output gain of -24 dB, and it works for a band
    // that is off.
    EXPECT_NEAR (rig.gainDbAt (1000.0), 0.0, 0.02);
    EXPECT_NEAR (rig.gainDbAt (250.0), -17.6, 0.1);

    rig.set (band (0, { { id::solo, 1 } }));
    // Both regions pass 1 kHz at full level and in phase, so they add up to twice the amplitude,
    // 6.02 dB.
    EXPECT_NEAR (rig.gainDbAt (1000.0), 6.02, 0.02);
}

TEST (TirraneSound, NoChangeClicksAndEachArrivesAtItsSetting)
{
    const auto start = band (0, { { id::freq, 300 }, { id::gain, 9 } });
    const auto input = sine (200.0, -20.0, samplesIn (0.3));
    // A period of 200 Hz has 240 samples, and 4860 is 20.25 periods. A switch without a fade would
    // jump furthest on a crest.
    constexpr int changeAt = 4860; // On a crest, and inside a chunk.

    for (const auto& change : { BandValue (id::type, HighPass),
                                { id::target, Side },
                                { id::bypass, 1 },
                                { id::solo, 1 },
                                { id::gain, -18 },
                                { id::freq, 8000 },
                                { id::q, 10 } })
    {
        SCOPED_TRACE (change.name);
        TirraneRig rig (start);
        const auto before = rig.play (slice (input, 0, changeAt));

        rig.set (band (0, { change }));
        const auto output = join (before, rig.play (lastOf (input, input.getNumSamples() - changeAt)));
        EXPECT_LT (largestStep (output), 1.3 * largestStep (before));

        // A rig that had the change from the start shows where the sound must arrive: the last 480
        // samples, 10 ms, have to agree.
        const auto expected = TirraneRig (band (0, { change }, start)).play (input);
        EXPECT_LT (peakDb (lastOf (difference (output, expected), 480)), -90.0);
    }
}

TEST (TirraneSound, ABandThatChangedWhileOffComesBackWithItsNewSettings)
{
    TirraneRig rig;
    rig.set (band (5, { { id::type, LowPass }, { id::freq, 500 }, { id::q, 0.7071 } }));
    EXPECT_NEAR (rig.gainDbAt (500.0), 0.0, 0.01);

    rig.set (band (5, { { id::bypass, 0 } }));
    EXPECT_NEAR (rig.gainDbAt (500.0), -3.01, 0.02);

    // The solo of a low-pass plays the region above it, which is also 3.01 dB down at the corner,
    // so the same figure is expected.
    rig.set (band (5, { { id::solo, 1 } }));
    EXPECT_NEAR (rig.gainDbAt (500.0), -3.01, 0.02);
}

TEST (TirraneSound, TheHostsBlockSizeCannotBeHeard)
{
    const auto play = [] (int blockSize)
    {
        TirraneRig rig (dynamicBell(), { .blockSize = blockSize });
        rig.set (
            band (0, { { id::type, LowShelf }, { id::freq, 3000 } }, band (5, { { id::bypass, 0 }, { id::gain, 9 } })));
        // Both runs need identical noise, or their difference would not vanish.
        return rig.play (noise (-18.0, 6000));
    };

    EXPECT_LT (peakDb (difference (play (7), play (1000))), -100.0);
}

TEST (TirraneSound, AFilterThatStoppedRemembersNothing)
{
    // The flag is the value at which the filter or detector in question runs; the test starts with
    // it, turns it over and then comes back.
    constexpr struct
    {
        const char* name;
        bool running;
    } switches[] { { id::bypass, false }, { id::solo, true }, { id::dynamic, true } };

    for (const auto& [name, running] : switches)
    {
        SCOPED_TRACE (name);
        TirraneRig rig (band (0, { { id::freq, 60 }, { id::gain, 18 }, { id::release, 10 }, { name, running } }));
        const auto tone = sine (60.0, -6.0, samplesIn (0.2));
        rig.play (tone);

        rig.set (band (0, { { name, ! running } }));
        // The tone goes on after the stop and then fades into a long silence. State kept from
        // before would ring or report a reduction on the return, although only silence is played.
        rig.play (join (tone, silence (samplesIn (0.6))));

        rig.set (band (0, { { name, running } }));
        EXPECT_LT (peakDb (rig.play (silence (480))), -120.0);
        EXPECT_EQ (rig.processor.reductionDb (0), 0.0f);
    }
}

TEST (TirraneDynamics, LowersTheGainByTheOvershootThroughAKneeUpToTheRange)
{
    // The threshold is -30 dB. The knee already gives 0.5 dB there; at -25 the reduction equals
    // the overshoot of 5 dB, and at -6 the overshoot of 24 is held to the range of 12. The
    // reduction is subtracted from a cut as well, down to -6 - 12 = -18 dB.
    constexpr std::pair<double, double> cases[] { { -33.0, 0.0 }, { -30.0, 0.5 }, { -25.0, 5.0 }, { -6.0, 12.0 } };

    for (const auto& [levelDb, reductionDb] : cases)
        for (const float gainDb : { 6.0f, -6.0f })
        {
            TirraneRig rig (dynamicBell ({ { id::gain, gainDb } }));
            EXPECT_NEAR (rig.gainDbAt (1000.0, levelDb), gainDb - reductionDb, 0.1) << levelDb;
            EXPECT_NEAR (rig.processor.reductionDb (0), reductionDb, 0.1) << levelDb;
        }
}

TEST (TirraneDynamics, ListensOnlyToItsOwnRegionAndTargetAndNotInAPassFilter)
{
    // Unchanged, the bell would be 10 dB over its threshold. Each change takes away the cause: the
    // region is far below the tone, the side of two equal channels is empty, or the type has no
    // dynamics.
    for (const auto& change : { BandValue (id::freq, 30), { id::target, Side }, { id::type, HighPass } })
    {
        TirraneRig rig (dynamicBell ({ change }));
        rig.play (sine (1000.0, -20.0, samplesIn (0.1)));
        EXPECT_EQ (rig.processor.reductionDb (0), 0.0f) << change.name;
    }
}

TEST (TirraneDynamics, AttackAndReleaseAreTimeConstantsAtAnyRate)
{
    for (const double rate : { 44100.0, 96000.0 })
    {
        TirraneRig rig (dynamicBell ({ { id::attack, 50 }, { id::release, 200 } }), { .rate = rate });
        // The tone is 30 dB over the threshold, so it aims at the full 12 dB. After one attack
        // constant it has reached 63 % of that, 7.6 dB; the next 0.4 s are eight constants and
        // settle it.
        rig.play (sine (1000.0, 0.0, samplesIn (0.05, rate), rate));
        EXPECT_NEAR (rig.processor.reductionDb (0), 12.0 * (1.0 - std::exp (-1.0)), 0.1);

        rig.play (sine (1000.0, 0.0, samplesIn (0.4, rate), rate));
        // Switching the dynamics off must release the reduction and not drop it: after one release
        // constant 12 / e = 4.4 dB remain.
        rig.set (band (0, { { id::dynamic, 0 } }));
        rig.play (silence (samplesIn (0.2, rate)));
        EXPECT_NEAR (rig.processor.reductionDb (0), 12.0 * std::exp (-1.0), 0.1);
    }
}

TEST (TirraneDynamics, ASlowAttackStillReachesASmallReduction)
{
    // At this rate the attack spans 19200 samples, so the first step is about 0.5 / 19200 =
    // 0.000026 dB and later ones are smaller still. Rounding must not bring them to a halt short
    // of the target.
    TirraneRig rig (dynamicBell ({ { id::attack, 100 }, { id::range, 0.5 } }), { .rate = 192000.0 });
    EXPECT_NEAR (rig.gainDbAt (1000.0, -6.0, 0.6), -0.5, 0.01);
}

TEST (TirraneDynamics, AnInfiniteSampleLeavesNoReductionBehind)
{
    auto input = silence (128);
    input.setSample (0, 0, INFINITY); // In both channels it would reach the detector as a NaN, which that ignores.

    TirraneRig rig (dynamicBell());
    rig.play (input);
    // A tone at -50 dB is under the threshold, so it reads 0 dB only if the detector and the
    // filter have both recovered.
    EXPECT_NEAR (rig.gainDbAt (1000.0, -50.0), 0.0, 0.01);
}

TEST (TirranePresets, SwitchOnlyTheirOwnBandsOn)
{
    TirraneRig rig ({ { id::outputGain, 6.0f } });

    rig.processor.presets.loadPreset ("De-Esser (Dynamic)");
    // A reading of 0 dB also shows that the preset replaced the output gain of 6 dB set above.
    EXPECT_NEAR (rig.gainDbAt (6800.0, -40.0), 0.0, 0.02);
    EXPECT_NEAR (rig.gainDbAt (6800.0, -12.0), -9.0, 0.02);

    rig.processor.presets.loadPreset ("Wide Sides (M-S)");
    EXPECT_NEAR (rig.gainDbAt (60.0), 0.0, 0.01); // The same in both channels, so all mid.

    // The first preset's band must be off again unless the second one uses it too.
    for (int i = 0; i < numBands; ++i)
        EXPECT_EQ (rig.processor.bandSettings (i).on, i == 1 || i == 8) << i;
}

TEST (TirraneParameters, KeepTheirIdsNamesAndTexts)
{
    TirraneRig rig;
    // The ids are written out and not built with bandID, so a change in that helper cannot hide a
    // changed id. Numbers in ids and names start at 1, and indices at 0: band10 is band 9
    // elsewhere.
    EXPECT_EQ (rig.parameter ("band10_solo").getName (32), "Band 10 Solo");
    EXPECT_EQ (rig.parameter ("band10_solo").getParameterIndex(), 121);
    EXPECT_EQ (rig.parameter ("band1_q").getCurrentValueAsText(), "0.70");
    EXPECT_EQ (rig.parameter ("band1_dynamic_range").getCurrentValueAsText(), "6.0 dB");
}
} // namespace eq
