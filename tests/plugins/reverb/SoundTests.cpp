/*
 * Plays impulses, noise and tones through the reverb's processor and measures what comes out. Most
 * tests take the wet signal alone and compare it with a formula or with a second rig that differs
 * in one setting. A rig keeps its state from one play to the next, so tests of a change first play
 * a signal, then set the control, then look at the output that follows. Sample counts without a
 * stated rate are at 48 kHz.
 */
#include "plugins/reverb/PluginProcessor.h"
#include "tests/support/Echoes.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

#include <span>

namespace
{
using namespace test;
namespace id = reverb::id;
using Reverb = Rig<HalvenneAudioProcessor>;

constexpr float plate = 0.0f, hall = 1.0f, room = 2.0f, spring = 3.0f;

/** No dry signal and no pre-delay, unless the values say otherwise. */
Values wetOnly (Values values = {})
{
    // Inserting leaves a key that is already present alone, so the caller's values win over these
    // two.
    values.insert ({ { id::mix, 100.0f }, { id::preDelay, 0.0f } });
    return values;
}
} // namespace

TEST (HalvenneSound, DecaysInTheTimeThatTheReportedTailIsMadeOf)
{
    constexpr struct
    {
        float style, size;
        double decaySeconds;
    } cases[] { { plate, 50, 1.732 }, { hall, 50, 3.742 }, { room, 100, 1.6 }, { spring, 50, 1.775 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.style);
        Reverb rig (wetOnly ({ { id::style, c.style }, { id::size, c.size }, { id::preDelay, 100.0f } }));
        const auto tailSeconds = rig.processor.getTailLengthSeconds();
        // The reported tail is 1.1 decay times plus the pre-delay of 0.1 s. For the plate that is
        // 1.1 * 1.732 + 0.1 = 2.005 s.
        EXPECT_NEAR (tailSeconds, 1.1 * c.decaySeconds + 0.1, 0.001);

        const auto response = rig.play (impulse (samplesIn (tailSeconds)));
        EXPECT_NEAR (decaySecondsAt (response, 500.0) / c.decaySeconds, 1.0, 0.1);
        // The last 50 ms of the reported tail must lie over 60 dB below the peak, or a host that
        // stops there would cut off something audible.
        EXPECT_LT (peakDb (lastOf (response, 2400)), peakDb (response) - 60.0);
    }
}

TEST (HalvenneSound, ThePreDelayHoldsAtAnyRateEvenAfterAHigherOne)
{
    for (const float ms : { 0.0f, 15.0f, 100.0f })
    {
        Reverb rig (wetOnly ({ { id::preDelay, ms } }));

        // The same rig goes from the higher rate to the lower, so a delay length left over from
        // 192 kHz would show at 44.1 kHz. The tolerance is one sample.
        for (const double rate : { 192000.0, 44100.0 })
        {
            rig.prepare ({ .rate = rate });
            EXPECT_NEAR (onsetMs (rig.play (impulse (samplesIn (0.15, rate))), rate), ms, 1000.0 / rate) << rate;
        }
    }
}

TEST (HalvenneSound, APreDelayBetweenTwoSamplesSharesAnImpulseOutBetweenThem)
{
    const auto firstSampleAt = [] (float delaySamples) {
        return Reverb (wetOnly ({ { id::preDelay, delaySamples / 48.0f } })).play (impulse (64)).getSample (0, 48);
    };

    // A delay of 48.48 samples leaves 1 - 0.48 = 0.52 of the impulse at sample 48, which a delay
    // of 48 samples gets whole. Taking the ratio cancels the reverb's own gain.
    EXPECT_NEAR (firstSampleAt (48.48f) / firstSampleAt (48.0f), 0.52, 0.001);
}

TEST (HalvenneSound, TheCutsAreButterworthAndActOnTheWetSignal)
{
    const auto responseWith = [] (float lowCutHz, float highCutHz)
    {
        Reverb rig (wetOnly (
            { { id::style, room }, { id::size, 0.0f }, { id::lowCut, lowCutHz }, { id::highCut, highCutHz } }));
        return rig.play (impulse (24000));
    };

    const auto open = responseWith (20.0f, 20000.0f), cut = responseWith (400.0f, 3000.0f);

    // Subtracting the open response removes the room's own spectrum. A second-order cut at 400 Hz
    // gives 10 * log10 (1 + 4^4) = 24.1 dB at 100 Hz. At 6 kHz the bilinear transform stretches
    // the ratio of 2 to 2.082, hence 12.97 dB and not 12.3 dB.
    for (const auto& [hz, db] : { std::pair (100.0, -24.1), { 400.0, -3.01 }, { 3000.0, -3.01 }, { 6000.0, -12.97 } })
        EXPECT_NEAR (responseDb (cut, hz) - responseDb (open, hz), db, 0.05) << hz;
}

TEST (HalvenneSound, TheMixIsLinearAndTheMeterReadsTheWetSignalBeforeIt)
{
    const auto input = noise (-18.0, 4096);
    const auto wet = Reverb (wetOnly()).play (input);

    for (const float mix : { 0.0f, 25.0f })
    {
        Reverb rig (wetOnly ({ { id::mix, mix } }));
        // A linear mix is input + mix * (wet - input), so the output less the input must equal
        // this scaled difference. At a mix of 0 the tolerance is 0 too, and the dry signal must
        // come through unchanged.
        auto expected = difference (wet, input);
        expected.applyGain (mix / 100.0f);

        EXPECT_LE (peakOf (difference (difference (rig.play (input), input), expected)), mix * 1.0e-8);
        // The meter covers the last 128 samples and reads the same at both mixes, since it is
        // taken ahead of the mix.
        EXPECT_NEAR (rig.processor.wetPeak.load(), peakOf (lastOf (wet, 128)), 1.0e-6);
    }
}

TEST (HalvenneSound, AMonoBusGetsTheMeanOfBothSides)
{
    const auto input = noise (-18.0, 4800, 1, 1);
    auto stereo = Reverb (wetOnly()).play (input);
    // Adding the right side to the left and halving leaves the mean in channel 0, the only one
    // compared.
    stereo.addFrom (0, 0, stereo, 1, 0, stereo.getNumSamples());
    stereo.applyGain (0.5f);

    const auto mono = Reverb (wetOnly(), { .inputs = 1, .outputs = 1 }).play (input);
    EXPECT_LT (peakDb (difference (mono, channelOf (stereo, 0))), -120.0);
}

TEST (HalvenneSound, AModeChangeFadesTheTailOutIn30MsUnlessItIsTakenBack)
{
    const auto input = noise (-18.0, 9600);
    // The undisturbed tail after the same input is the reference for both the fade and the change
    // that is taken back.
    const auto steady = lastOf (Reverb (wetOnly()).play (join (input, silence (4800))), 4800);

    Reverb changed (wetOnly());
    changed.play (input);
    changed.set (id::style, hall);

    const auto out = changed.play (silence (4800), {}, 32);
    auto faded = slice (steady, 0, 1439);
    // Sample i gets a gain of (1439 - i) / 1440: the fade of 1440 samples has already taken its
    // first step at sample 0 and reaches zero just after this slice.
    faded.applyGainRamp (0, 1439, 1439.0f / 1440.0f, 0.0f);
    EXPECT_LT (peakDb (difference (slice (out, 0, 1439), faded)), -90.0);
    EXPECT_LT (peakDb (lastOf (out, 4800 - 1439)), -60.0) << "only the low cut rings on";
    EXPECT_NEAR (onsetMs (changed.play (impulse (1000))), 11.3, 0.02) << "the hall's first reflection";

    Reverb wavering (wetOnly());
    wavering.play (input);
    wavering.set (id::style, hall);
    // The style goes back 1000 samples into the fade of 1440. The comparison starts another 1000
    // samples later, and from there the old tail must be back as if nothing had happened.
    wavering.play (silence (1000));
    wavering.set (id::style, plate);
    EXPECT_LT (peakDb (difference (lastOf (wavering.play (silence (3800)), 2800), lastOf (steady, 2800))), -120.0);
}

TEST (HalvenneSound, NoJumpOfAControlClicks)
{
    const Values jumps { { id::style, room },       { id::preDelay, 100.0f }, { id::mix, 0.0f },
                         { id::size, 100.0f },      { id::freeze, 1.0f },     { id::lowCut, 1000.0f },
                         { id::duckAmount, 100.0f } };
    // A period is 240 samples, so 14460 samples are 60.25 periods, and the controls jump at a
    // crest of the tone.
    const auto tone = sine (200.0, -12.0, 24060);

    for (const auto& [control, value] : jumps)
    {
        Reverb rig (wetOnly());
        // One period from before the jump is kept, so that a step right at the boundary is
        // measured as well.
        const auto before = lastOf (rig.play (slice (tone, 0, 14460)), 240);
        rig.set (control, value);
        const auto out = join (before, rig.play (lastOf (tone, 9600)));

        // A sine of 200 Hz moves by 2.6 % of its peak in a sample.
        EXPECT_LT (largestStep (out), 0.05 * peakOf (out)) << control;
    }
}

TEST (HalvenneSound, FreezeHoldsTheTailAndSaysSoToTheHost)
{
    Reverb rig (wetOnly());
    rig.play (noise (-18.0, 24000));
    rig.set (id::freeze, 1.0f);

    const auto out = rig.play (join (silence (72000), noise (-6.0, 144000)));
    // The first level is taken from 0.5 s to 1.5 s, in silence, and the second after 2 s of loud
    // noise. They agree only if the tail neither decays nor takes in new input.
    EXPECT_NEAR (rmsDb (lastOf (out, 48000)), rmsDb (slice (out, 24000, 48000)), 0.3);
    EXPECT_EQ (rig.processor.getTailLengthSeconds(), 600.0);
}

TEST (HalvenneSound, DucksFromTheInputOrFromAConnectedKey)
{
    constexpr struct
    {
        float external;
        int keyChannels;
        // The input lies at -20 dB and the key at -10 dB, and 10 dB more level costs 10 dB more
        // gain. With no key channels connected, the external setting falls back to the input.
        double expectedDb;
    } cases[] { { 0, 2, -10.0 }, { 1, 2, -20.0 }, { 1, 1, -20.0 }, { 1, 0, -10.0 } };

    auto input = noise (-18.0, 14400), key = constant (0.3162f, 14400);
    key.applyGain (1, 0, 14400, -1.0f); // Would cancel in a plain sum.

    // The noise keeps its signs but gets a constant size of 0.1, so the detector sees a steady -20
    // dB.
    for (int channel = 0; channel < 2; ++channel)
        for (auto& x : std::span (input.getWritePointer (channel), 14400))
            x = std::copysign (0.1f, x);

    const auto unduckedDb = rmsDb (lastOf (Reverb (wetOnly()).play (input), 4800));

    for (const auto& c : cases)
    {
        Reverb rig (wetOnly ({ { id::duckAmount, 100.0f }, { id::duckExternal, c.external } }),
                    { .sidechain = c.keyChannels });
        EXPECT_NEAR (rmsDb (lastOf (rig.play (input, key), 4800)) - unduckedDb, c.expectedDb, 0.02) << &c - cases;
    }
}

TEST (HalvenneSound, TheHostsBlockSizeCannotBeHeard)
{
    const auto play = [] (int blockSize)
    {
        Reverb rig (wetOnly());
        rig.set ({ { id::style, spring }, { id::preDelay, 7.0f }, { id::lowCut, 900.0f }, { id::mix, 60.0f } });
        return rig.play (noise (-18.0, 9600), {}, blockSize);
    };

    // Blocks of 3 samples put block edges where blocks of 128 have none, so anything stepped once
    // per block would show up in the difference.
    EXPECT_LT (peakDb (difference (play (128), play (3))), -120.0);
}
