/*
 * Tests the modulation, echo and reverb units through the rack that holds them. The Rack helper
 * keeps the settings beside the effect and passes them along with every block, so a test changes a
 * setting between two plays and the rack reacts at the next block. Most measurements send a click
 * or a tone through and examine the wet part, found by subtracting the input. State carries over
 * between plays of one Rack, which the tests on sweeps, switching and ringing out depend on.
 */
#include "plugins/amp/dsp/rack/FxRack.h"
#include "tests/support/Echoes.h"

#include <gtest/gtest.h>

namespace
{
using namespace test;
using ModulationType = amp::ModulationSettings::Type;
using EchoType = amp::EchoSettings::Type;
using SpaceType = amp::SpaceSettings::Type;

struct Rack
{
    explicit Rack (const amp::FxSettings& initial) : settings (initial) { rack.prepare (defaultRate, settings); }

    Audio play (Audio audio, int blockSize = 128)
    {
        const juce::ScopedNoDenormals noDenormals;

        // The audio is processed in place, and a one-channel buffer passes a null second channel.
        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
            rack.process (audio.getWritePointer (0, start),
                          audio.getNumChannels() > 1 ? audio.getWritePointer (1, start) : nullptr,
                          std::min (blockSize, audio.getNumSamples() - start), settings);

        return audio;
    }

    /** What the echo or the reverb adds. */
    Audio wet (const Audio& input) { return difference (play (input), input); }

    void wait (double seconds) { play (silence (samplesIn (seconds))); }

    amp::FxSettings settings;
    amp::FxRack rack;
};

amp::FxSettings everything()
{
    return { .modulation = { .on = true, .rateHz = 1.0f, .depth = 0.5f, .voice = 0.5f, .mix = 0.5f },
             .echo = { .on = true, .timeMs = 50.0f, .repeats = 0.5f, .duck = 0.2f, .mix = 0.5f },
             .reverb = { .on = true, .decay = 0.1f, .tone = 0.5f, .mix = 0.5f } };
}

amp::FxSettings plainEcho (EchoType type, float timeMs, float repeats = 0.0f)
{
    return { .echo = { .on = true, .type = type, .timeMs = timeMs, .repeats = repeats, .mix = 1.0f } };
}

/** Of a first-order low-pass made by impulse invariance. */
double onePoleDb (double hz, double cornerHz)
{
    const auto radiansPerHz = juce::MathConstants<double>::twoPi / defaultRate;
    const auto pole = std::exp (-radiansPerHz * cornerHz);
    // The magnitude of (1 - p) / (1 - p z^-1), with p = exp (-2 pi corner / rate). At its own
    // corner this is not exactly 3.01 dB down: for 2600 Hz it gives about 2.97 dB.
    return toDb ((1.0 - pole) / std::abs (1.0 - std::polar (pole, radiansPerHz * hz)));
}
} // namespace

TEST (KyrrelRack, ModulationSweepsEachTypesRangeOfDelays)
{
    constexpr struct
    {
        ModulationType type;
        float rateHz, depth, voice;
        double shortestMs, longestMs;
    } cases[] {
        { ModulationType::chorus, 1.0f, 1.0f, 0.0f, 5.83, 12.17 },
        { ModulationType::chorus, 2.0f, 0.5f, 1.0f, 4.82, 5.98 },
        { ModulationType::flanger, 1.0f, 1.0f, 0.0f, 0.35, 6.85 },
        { ModulationType::vibrato, 1.0f, 1.0f, 1.0f, 0.4, 9.4 },
        { ModulationType::vibrato, 2.0f, 0.4f, 1.0f, 0.4, 2.6 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        Rack rack ({ .modulation = { true, c.type, c.rateHz, c.depth, c.voice, 1.0f } });
        std::vector<double> delaysMs;

        // The clicks go through one rack, so each one samples the sweep at a later moment. They
        // are 14.6 ms apart, longer than the longest delay, and together last 2.3 s, at least two
        // full sweeps.
        for (int click = 0; click < 160; ++click)
            delaysMs.push_back (loudestAtMs (rack.play (impulse (700))));

        EXPECT_NEAR (std::ranges::min (delaysMs), c.shortestMs, 0.08); // The voicing filter adds a few samples.
        EXPECT_NEAR (std::ranges::max (delaysMs), c.longestMs, 0.08);
    }
}

TEST (KyrrelRack, ModulationBlendsAtEqualPowerAndVibratoIsAllWet)
{
    const auto play = [] (ModulationType type, float voice, float mix) {
        return Rack ({ .modulation = { true, type, 1.0f, 0.0f, voice, mix } }).play (impulse (4000, 0.1f));
    };

    // Equal power at half mix leaves the dry click at 0.1 x sqrt (0.5) = 0.07071. Vibrato has no
    // dry part even with the mix at zero.
    EXPECT_NEAR (play (ModulationType::chorus, 0.0f, 0.5f).getSample (0, 0), 0.07071, 1.0e-5);
    EXPECT_EQ (play (ModulationType::vibrato, 0.0f, 0.0f).getSample (0, 0), 0.0f);
    // The click of 0.1 lies at -20 dB, which the 20 makes up for. What remains is two one-pole
    // filters at their corner, about -5.94 dB.
    EXPECT_NEAR (responseDb (play (ModulationType::chorus, 0.0f, 1.0f), 2600.0) + 20.0,
                 2.0 * onePoleDb (2600.0, 2600.0), 0.1);

    // Full feedback lowers the first pass to sqrt (1 - 0.88^2), and more passes follow it.
    const auto open = play (ModulationType::flanger, 0.0f, 1.0f), resonant = play (ModulationType::flanger, 1.0f, 1.0f);
    EXPECT_NEAR (peakOf (resonant) / peakOf (open), 0.475, 0.001);
    EXPECT_GT (peakDb (slice (resonant, 30, 20)), peakDb (slice (open, 30, 20)) + 12.0);
}

TEST (KyrrelRack, OnlyVibratoKeepsAMonoSignalMono)
{
    for (const auto type : { ModulationType::chorus, ModulationType::flanger, ModulationType::vibrato })
    {
        const auto out =
            Rack ({ .modulation = { true, type, 2.0f, 1.0f, 0.0f, 0.5f } }).play (sine (500.0, -12.0, 9600));
        const auto side = peakOf (difference (channelOf (out, 0), channelOf (out, 1)));
        EXPECT_TRUE (type == ModulationType::vibrato ? side == 0.0 : side > 0.1);
    }
}

TEST (KyrrelRack, EchoHasEachTypesToneAndRepeatsAtItsFeedback)
{
    constexpr struct
    {
        EchoType type;
        float timeMs;
        double toneHz;
        int numPoles;
    } cases[] { { EchoType::digital, 100.0f, 12000.0, 1 },
                { EchoType::analog, 100.0f, 6500.0, 2 },
                { EchoType::analog, 400.0f, 4000.0, 2 },
                { EchoType::analog, 1000.0f, 2200.0, 2 },
                { EchoType::tape, 100.0f, 6500.0, 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        const auto period = samplesIn (c.timeMs / 1000.0);
        const auto wet = Rack (plainEcho (c.type, c.timeMs, 0.5f)).wet (impulse (2 * period + 2000, 0.01f));
        // The window opens 50 samples before the k-th repeat is due, so its onset is not cut off.
        // The click of 0.01 lies at -40 dB, hence the 40.
        const auto repeatDb = [&] (int k, double hz)
        { return responseDb (slice (wet, k * period - 50, 2000), hz) + 40.0; };

        EXPECT_NEAR (loudestAtMs (wet), c.timeMs, 0.3);
        EXPECT_NEAR (repeatDb (1, 3000.0), c.numPoles * onePoleDb (3000.0, c.toneHz), 0.3);
        EXPECT_NEAR (repeatDb (1, 130.0), -3.05, 0.15);
        // The second repeat has been through the filter twice and the feedback once. Subtracting
        // the first repeat's level twice leaves the feedback alone: 0.485, about -6.29 dB.
        EXPECT_NEAR (repeatDb (2, 1000.0) - 2.0 * repeatDb (1, 1000.0), toDb (0.485), 0.05);
    }
}

TEST (KyrrelRack, TapeEchoBendsThePitchOnItsWayToANewTimeAndArrives)
{
    for (const auto type : { EchoType::tape, EchoType::digital })
    {
        Rack rack (plainEcho (type, 1000.0f));
        rack.play (sine (1000.0, -30.0, samplesIn (1.5)));
        rack.settings.echo.timeMs = 1050.0f;

        const auto moving = rack.wet (sine (1000.0, -30.0, samplesIn (0.12)));
        // At 800 Hz the tape is read at 0.8 times its speed, so the delay grows by 0.2 s per
        // second. The 50 ms of change take 0.25 s, and the tone is measured while this is still
        // going on.
        EXPECT_NEAR (pitchHz (lastOf (moving, samplesIn (0.06))), type == EchoType::tape ? 800.0 : 1000.0, 10.0);

        rack.wait (1.5);
        EXPECT_NEAR (loudestAtMs (rack.wet (impulse (samplesIn (1.1)))), 1050.0, 0.3); // Wow and flutter: 0.24 ms.
    }
}

TEST (KyrrelRack, EchoDucksByWhatThePlayingExceedsMinusThirtyDecibels)
{
    const auto wetDb = [] (float duck, double playingDb)
    {
        auto settings = plainEcho (EchoType::digital, 200.0f);
        settings.echo.duck = duck;

        Rack rack (settings);
        rack.play (sine (1000.0, -50.0, samplesIn (0.2)));
        // A constant level stands for the playing, because it has no content at 1 kHz and the
        // reading there is the echo's alone. At 0.19 s it ends before its own echo would arrive
        // after 0.2 s.
        const auto steady = constant (static_cast<float> (fromDb (playingDb)), samplesIn (0.19));
        return toneDb (lastOf (rack.wet (steady), 2400), 1000.0);
    };

    const auto openDb = wetDb (0.0f, -10.0);
    // Playing at -10 dB exceeds -30 dB by 20 dB, and full ducking takes all of it off the echo. At
    // -31 dB nothing is exceeded, so the echo stays as it was.
    EXPECT_NEAR (wetDb (1.0f, -10.0), openDb - 20.0, 0.05);
    EXPECT_NEAR (wetDb (0.25f, -10.0), openDb - 6.0, 0.05);
    EXPECT_NEAR (wetDb (1.0f, -31.0), openDb, 0.05);
}

TEST (KyrrelRack, AnEchoTypeThatReturnsBringsBackNoOldSignal)
{
    for (const auto type : { EchoType::tape, EchoType::analog })
    {
        Rack rack (plainEcho (type, 20.0f, 0.3f));
        rack.play (noise (-10.0, 4800));
        rack.settings.echo.type = EchoType::digital;
        rack.play (noise (-10.0, 4800));
        // Lets the digital echo's own repeats die away, so that anything heard after the switch
        // back must come from the returning type.
        rack.wait (0.5);

        rack.settings.echo.type = type;
        EXPECT_LT (peakDb (rack.play (silence (4800))), -120.0);
    }
}

TEST (KyrrelRack, ReverbStartsAfterItsPreDelayAndFallsInItsDecayTime)
{
    constexpr struct
    {
        SpaceType type;
        double onsetMs, decaySeconds;
    } cases[] { { SpaceType::plate, 14.0, 1.193 },          // 0.5 s x 12^0.35
                { SpaceType::hall, 26.0 + 11.3, 2.518 },    // With its first reflection. 1 s x 14^0.35
                { SpaceType::spring, 0.0 + 33.1, 1.343 } }; // 0.7 s x (4.5 / 0.7)^0.35

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        const amp::FxSettings settings { .reverb = { true, c.type, 0.5f, 1.0f, 1.0f } };
        const auto start = Rack (settings).wet (impulse (4800));
        const auto onset = samplesIn (c.onsetMs / 1000.0);
        // For the plate, 14 ms are 672 samples: samples 0 to 670 must be exactly zero, and
        // something must sound by sample 673.
        EXPECT_EQ (peakOf (slice (start, 0, onset - 1)), 0.0);
        EXPECT_GT (peakOf (slice (start, 0, onset + 2)), 0.0);

        // A low burst, since damping shortens the highs.
        const auto wet = Rack (settings).wet (join (sine (400.0, -12.0, 360), silence (samplesIn (1.2))));
        const auto levelDb = [&] (double seconds) { return rmsDb (slice (wet, samplesIn (seconds), samplesIn (0.3))); };
        // The two windows start 0.6 s apart, so the drop between them is scaled up to 60 dB. A
        // plate decaying in 1.193 s should fall by about 30.2 dB.
        EXPECT_NEAR (0.6 * 60.0 / (levelDb (0.3) - levelDb (0.9)), c.decaySeconds, 0.12 * c.decaySeconds);
    }
}

TEST (KyrrelRack, ReverbToneDarkensAndAMonoBufferGetsBothSides)
{
    const auto wet = [] (float tone, int numChannels) {
        return Rack ({ .reverb = { true, SpaceType::plate, 0.5f, tone, 1.0f } })
            .wet (impulse (1200, 1.0f, numChannels));
    };

    // So early, only the diffused input sounds: damping has no say yet.
    const auto dark = wet (0.0f, 2), bright = wet (1.0f, 2), mono = wet (1.0f, 1);
    EXPECT_NEAR (responseDb (dark, 6000.0) - responseDb (bright, 6000.0),
                 onePoleDb (6000.0, 2200.0) - onePoleDb (6000.0, 13200.0), 0.3);

    // Starts shortly before the plate's pre-delay ends at sample 672, well after the dry click.
    // The single channel must carry 0.7 times the sum of both sides.
    for (int i = 600; i < mono.getNumSamples(); ++i)
        ASSERT_NEAR (mono.getSample (0, i), 0.7f * (bright.getSample (0, i) + bright.getSample (1, i)), 1.0e-6f);
}

TEST (KyrrelRack, SwitchingUnitsAndTypesDoesNotClick)
{
    Rack rack (everything());
    // Bound by reference, so the assignments in the loop reach the settings that the rack is
    // given.
    auto& [modulation, echo, reverb] = rack.settings;
    const auto tone = sine (200.0, -12.0, samplesIn (0.2));

    for (int i = 0; i < 3; ++i) // Until the tone's own abrupt start has died away.
        rack.play (tone);

    auto heard = rack.play (tone);

    for (int step = 1; step <= 9; ++step)
    {
        // Steps 4 and 8 switch the units off while their types change as well. Each tone is 40
        // whole periods long, so the joins in the input are smooth.
        modulation.on = echo.on = reverb.on = step % 4 != 0;
        modulation.type = static_cast<ModulationType> (step % 3);
        echo.type = static_cast<EchoType> (step % 3);
        reverb.type = static_cast<SpaceType> (step % 3);
        heard = join (heard, rack.play (tone));
    }

    EXPECT_LT (largestStep (heard), 6.0 * largestStep (tone));
}

TEST (KyrrelRack, SwitchedOffItRingsOutAndThenPassesTheSignalUntouched)
{
    auto settings = everything();
    settings.echo.repeats = 1.0f;

    Rack rack (settings);
    const auto input = noise (-18.0, 9600);
    rack.play (input);
    rack.settings.modulation.on = rack.settings.echo.on = rack.settings.reverb.on = false;

    // Silence goes in, so what is still heard after 0.1 s can only be the units ringing out.
    EXPECT_GT (rmsDb (lastOf (rack.play (silence (7200)), 2400)), -55.0);
    rack.wait (1.6);
    EXPECT_EQ (peakOf (rack.wet (input)), 0.0);

    rack.settings.echo.on = rack.settings.reverb.on = true;
    // Switched on again with silence, the units must not replay what they held when they were
    // switched off.
    EXPECT_EQ (peakOf (rack.play (silence (9600))), 0.0);
    EXPECT_GT (rmsDb (rack.wet (input)), -40.0);
}

TEST (KyrrelRack, SoundsAlikeAtAnyBlockSizeAndAfterAResetFromNonFiniteInput)
{
    const auto input = noise (-18.0, 9600);
    const auto expected = Rack (everything()).play (input);
    // Exact equality: even the sweep and the smoothing may not depend on where a block ends.
    EXPECT_EQ (peakOf (difference (Rack (everything()).play (input, 7), expected)), 0.0);

    Rack rack (everything());
    rack.play (constant (NAN, 9600));
    rack.rack.reset();
    EXPECT_NEAR (rmsDb (rack.play (input)), rmsDb (expected), 0.5);
}

TEST (KyrrelRack, AChangeOfReverbTypeSoundsAlikeAtAnyBlockSize)
{
    const auto play = [] (int blockSize)
    {
        Rack rack ({ .reverb = everything().reverb });
        auto heard = silence (1);

        for (const auto type : { SpaceType::spring, SpaceType::hall })
        {
            rack.settings.reverb.type = type;
            // The type changes between plays, with sound still in the reverb, so the changeover
            // itself is rendered once in blocks of 500 and once sample by sample.
            heard = join (heard, rack.play (noise (-18.0, 7200), blockSize));
        }

        return heard;
    };

    EXPECT_LT (peakDb (difference (play (500), play (1))), -120.0);
}

TEST (KyrrelRack, TailCoversEchoAndReverb)
{
    const auto tail = amp::FxRack::tailSeconds;
    constexpr amp::SpaceSettings longHall { .on = true, .type = SpaceType::hall, .decay = 1.0f };

    EXPECT_EQ (tail ({}), 0.5);
    EXPECT_NEAR (tail (plainEcho (EchoType::tape, 1000.0f)), 1.5, 0.001);
    // At half repeats each pass loses about 6.29 dB, so falling by 60 dB takes 9.55 more passes of
    // one second: 0.5 + 1 + 9.55 = 11.05 s.
    EXPECT_NEAR (tail (plainEcho (EchoType::tape, 1000.0f, 0.5f)), 11.05, 0.01);
    EXPECT_NEAR (tail ({ .reverb = longHall }), 7.48, 0.01);
    EXPECT_NEAR (tail ({ .reverb = { .on = true, .type = SpaceType::spring } }), 1.27, 0.01);
    // However long the echo and the reverb would ring together, the reported tail stops at 120 s.
    EXPECT_EQ (tail ({ .echo = plainEcho (EchoType::tape, 6000.0f, 1.0f).echo, .reverb = longHall }), 120.0);
}
