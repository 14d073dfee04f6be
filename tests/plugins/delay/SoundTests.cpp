/*
 * Plays clicks, tones and noise through the delay and measures what comes out: when a repeat
 * arrives, how loud it is and which harmonics it has gained. Most tests start from wetOnly, which
 * leaves a single repeat and no dry signal, and add the one or two values they are about. A value
 * given to the constructor is there from the start, while one given to rig.set arrives as a change
 * during play, so tests of glides and clicks use the latter. Expected figures come from formulas
 * or from the input, not from recorded output.
 */
#include "plugins/delay/PluginProcessor.h"
#include "tests/support/Echoes.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace
{
using namespace test;
namespace id = delay::id;
using Delay = Rig<EchtarraAudioProcessor>;

constexpr float tape = 0.0f, analog = 1.0f, digital = 2.0f;

// Undoes the linear scale of the time knob, where 0 is 10 ms and 100 is 1500 ms: 382.5 ms gives
// 372.5 / 14.9 = 25.
float knobFor (double ms) { return static_cast<float> ((ms - 10.0) / 14.9); }

/** One repeat and no dry signal, unless the further values say otherwise. */
Values wetOnly (float mode, double timeMs, Values more = {})
{
    // An insert leaves keys that are already there alone, so the caller's values win over these
    // four. Filling in the defaults first would turn that round.
    more.insert ({ { id::style, mode }, { id::time, knobFor (timeMs) }, { id::feedback, 0.0f }, { id::mix, 100.0f } });
    return more;
}

/** The gain at 1 kHz of what arrives around this time, for a click of this height. */
double arrivalDb (const Audio& response, double ms, int channel = 0, double height = 1.0)
{
    // Starts 100 samples early to catch the onset and lasts 50 ms at 48 kHz, so repeats 100 ms
    // apart stay out of each other's window. The time must be at least those 100 samples, about
    // 2.1 ms.
    const auto around = slice (response, samplesIn (ms / 1000.0) - 100, 2400);
    return responseDb (around, 1000.0, defaultRate, channel) - toDb (height);
}
} // namespace

TEST (EchtarraSound, TheFirstRepeatComesAtTheFreeOrSyncedTime)
{
    // When synced, the knob has five steps, and 19.9 and 20.1 lie on either side of the first
    // border: a sixteenth at 120 bpm is 125 ms, an eighth 250 ms. A tempo that is missing,
    // infinite or not a number counts as 120. Tempos of 0 and 1e300 end at the limits of 6480 ms
    // and 1 ms.
    const struct
    {
        float sync, time;
        std::optional<double> bpm;
        double expectedMs;
    } cases[] { { 0, 0.0f, 90.0, 10.0 },    { 0, 25.0f, 90.0, 382.5 },    { 0, 100.0f, 90.0, 1500.0 },
                { 1, 19.9f, {}, 125.0 },    { 1, 20.1f, 120.0, 250.0 },   { 1, 50.0f, 100.0, 600.0 },
                { 1, 70.0f, 120.0, 750.0 }, { 1, 100.0f, 120.0, 1000.0 }, { 1, 100.0f, 0.0, 6480.0 },
                { 1, 0.0f, 1.0e300, 1.0 },  { 1, 0.0f, NAN, 125.0 },      { 1, 0.0f, INFINITY, 125.0 } };

    for (const double rate : { 44100.0, 96000.0 })
        for (const auto& c : cases)
        {
            Delay rig (wetOnly (digital, 10.0, { { id::sync, c.sync }, { id::time, c.time } }), { .rate = rate });
            rig.bpm = c.bpm;

            // Ten milliseconds more than the expected time, so that the repeat falls inside the
            // response.
            const auto response = rig.play (impulse (samplesIn (c.expectedMs / 1000.0 + 0.01, rate)));
            EXPECT_NEAR (loudestAtMs (response, 0, rate), c.expectedMs, 0.03) << "case " << &c - cases;
            EXPECT_NEAR (rig.processor.delayMs.load(), c.expectedMs, 0.001);
        }
}

TEST (EchtarraSound, MixCrossfadesFromTheUntouchedInputToTheRepeat)
{
    const auto input = noise (-12.0, 2400);
    EXPECT_EQ (peakOf (difference (Delay (wetOnly (tape, 10.0, { { id::mix, 0.0f } })).play (input), input)), 0.0);

    // The crossfade is linear: at 25 % the dry click keeps 0.75 and the repeat gets 0.25, which is
    // -12.04 dB.
    const auto response = Delay (wetOnly (digital, 100.0, { { id::mix, 25.0f } })).play (impulse (9600));
    EXPECT_NEAR (response.getSample (1, 0), 0.75f, 1.0e-6f);
    EXPECT_NEAR (arrivalDb (response, 100.0), -12.04, 0.02);
}

TEST (EchtarraSound, EachModeHasItsToneAndTheCutFiltersTheirCorners)
{
    // The cut filters have two poles: two octaves below its corner, the low cut lets through 1 /
    // sqrt (1 + 4^4), or -24.1 dB. Each pole of a mode's tone loses 3.01 dB at its corner, hence
    // -6.02 dB for the two of analog.
    const struct
    {
        Values values;
        double hz, expectedDb, toleranceDb;
    } cases[] {
        { wetOnly (digital, 20.0), 7500.0, -0.08, 0.02 }, // The open high cut.
        { wetOnly (digital, 20.0, { { id::lowCut, 400.0f } }), 400.0, -3.01, 0.03 },
        { wetOnly (digital, 20.0, { { id::lowCut, 400.0f } }), 100.0, -24.1, 0.05 },
        { wetOnly (digital, 20.0, { { id::highCut, 3000.0f } }), 3000.0, -3.01, 0.03 },
        { wetOnly (tape, 20.0), 7500.0, -3.01, 0.2 },   // One pole.
        { wetOnly (analog, 20.0), 8889.0, -6.02, 0.2 }, // Two, and lower for longer times.
        { wetOnly (analog, 400.0), 4000.0, -6.02, 0.1 },
        { wetOnly (analog, 800.0), 2200.0, -6.02, 0.1 },
    };

    for (const auto& c : cases) // At a rate so high that the filters follow their analogue models.
    {
        constexpr double rate = 192000.0;
        Delay rig (c.values, { .rate = rate });
        rig.play (silence (samplesIn (0.05, rate)));

        const auto response = rig.play (impulse (samplesIn (rig.processor.delayMs / 1000.0 + 0.1, rate), 0.01f));
        // The click is only 0.01 high, to keep the curves of tape and analog out of the
        // measurement. Adding 40 dB makes up for that.
        EXPECT_NEAR (responseDb (response, c.hz, rate) + 40.0, c.expectedDb, c.toleranceDb) << "case " << &c - cases;
    }
}

TEST (EchtarraSound, EachModeHasItsHarmonics)
{
    const auto harmonicsDb = [] (float mode)
    {
        // The last 100 ms hold 20 whole periods of 200 Hz, well after the first repeat has set in.
        const auto out = lastOf (Delay (wetOnly (mode, 10.0)).play (sine (200.0, toDb (0.25), 14400)), 4800);
        return std::pair (toneDb (out, 400.0), toneDb (out, 600.0));
    };

    // For a sine of amplitude A, a term a x^2 gives a A^2 / 2 and a term b x^3 gives b A^3 / 4.
    EXPECT_LT (harmonicsDb (tape).first, -90.0);
    // With A = 0.25, the cubic term of tape gives 0.48 x 0.015625 / 4 = 0.001875, or -54.5 dB.
    // Analog has a square term as well, tape does not.
    EXPECT_NEAR (harmonicsDb (tape).second, toDb (0.48 * std::pow (0.25, 3) / 4.0), 0.6);
    EXPECT_NEAR (harmonicsDb (analog).first, toDb (0.12 * std::pow (0.25, 2) / 2.0), 0.1);
    EXPECT_NEAR (harmonicsDb (analog).second, toDb (0.08 * std::pow (0.25, 3) / 4.0), 0.1);
    EXPECT_LT (std::max (harmonicsDb (digital).first, harmonicsDb (digital).second), -100.0);
}

TEST (EchtarraSound, FullFeedbackIsCappedByModeAndStaysBounded)
{
    for (const auto& [mode, cap] : { std::pair (tape, 1.0), { analog, 0.98 }, { digital, 0.97 } })
    {
        Delay rig (wetOnly (mode, 100.0, { { id::feedback, 100.0f } }));
        const auto response = rig.play (impulse (14400, 0.001f));
        // The second repeat has been through the mode's tone twice and through the feedback once.
        // Taking off the first repeat twice cancels the tone and leaves the cap. Both need the
        // height of the click, or its 60 dB would not cancel.
        EXPECT_NEAR (arrivalDb (response, 200.0, 0, 0.001) - 2.0 * arrivalDb (response, 100.0, 0, 0.001), toDb (cap),
                     0.02);

        if (mode != digital)
        {
            // Two seconds are about twenty trips round the 100 ms loop at full level, enough for a
            // loop that grows to pass these bounds.
            EXPECT_LT (peakOf (rig.play (noise (0.0, samplesIn (2.0)))), mode == tape ? 0.834 : 1.6);
        }
    }
}

TEST (EchtarraSound, PingPongAlternatesSidesAndLosesNoRepeatInMono)
{
    const auto values = wetOnly (digital, 100.0, { { id::pingPong, 1.0f }, { id::feedback, 50.0f } });
    auto rightOnly = silence (24000);
    // The two sides are averaged on their way into the loop, so 2.0 on the right alone enters as
    // 1.0 and the first repeat, on the left, comes at 0 dB.
    rightOnly.setSample (1, 0, 2.0f);

    const auto stereo = Delay (values).play (rightOnly);
    const auto mono = Delay (values, { .inputs = 1, .outputs = 1 }).play (impulse (24000));

    for (int k = 0; k < 4; ++k)
    {
        // Feedback of 50 % counts once per round trip: the repeats at 100 and 200 ms are at full
        // level, those at 300 and 400 ms 6.02 dB lower.
        const auto ms = 100.0 * (k + 1), expectedDb = k < 2 ? 0.0 : -6.02;
        EXPECT_NEAR (arrivalDb (stereo, ms, k % 2), expectedDb, 0.05);
        EXPECT_LT (arrivalDb (stereo, ms, 1 - k % 2), -60.0);
        EXPECT_NEAR (arrivalDb (mono, ms), expectedDb, 0.05);
    }
}

TEST (EchtarraSound, ModulationSwingsSixMillisecondsWithTheRightSideAheadAndOnlyTapeWaversWithout)
{
    const auto errorMs = [] (float mode, float modulation, double atSeconds, int channel)
    {
        Delay rig (wetOnly (mode, 100.0, { { id::modulation, modulation } }));
        // The click goes in 100 ms before the wanted moment, so its repeat comes out close to that
        // moment. A fresh rig for each call starts the modulation at the same phase.
        rig.play (silence (samplesIn (atSeconds - 0.1)));
        return loudestAtMs (rig.play (impulse (6000)), channel) - 100.0;
    };

    // A sine reaches its crest after a quarter of its period and its trough after three quarters.
    // The modulation runs at 0.6 Hz, the wow of tape at 0.9 Hz.
    constexpr double crestSeconds = 0.25 / 0.6, wowCrestSeconds = 0.25 / 0.9, wowTroughSeconds = 0.75 / 0.9;
    EXPECT_NEAR (errorMs (digital, 100.0f, crestSeconds, 0), 6.0, 0.05);
    // The right side leads by 1.2 radians, so when the left is at its crest the right is at 6 x
    // cos (1.2) = 2.17 ms.
    EXPECT_NEAR (errorMs (digital, 100.0f, crestSeconds, 1), 6.0 * std::cos (1.2), 0.08);
    EXPECT_NEAR (errorMs (digital, 0.0f, wowCrestSeconds, 0), 0.0, 0.03);
    EXPECT_NEAR (errorMs (tape, 0.0f, wowCrestSeconds, 0) - errorMs (tape, 0.0f, wowTroughSeconds, 0), 0.32, 0.05);
}

TEST (EchtarraSound, ANewTimeBendsThePitchOnlyOnTapeNeverClicksAndIsReached)
{
    for (const auto mode : { tape, analog, digital })
    {
        SCOPED_TRACE (mode);
        // 60 ms are 30 whole periods, as 1.6 s are 800, so the pieces of input join without a step
        // of their own.
        const auto tone = sine (500.0, -30.0, samplesIn (0.06));
        Delay rig (wetOnly (mode, 1400.0));
        auto heard = lastOf (rig.play (sine (500.0, -30.0, samplesIn (1.6))), 100);

        rig.set (id::time, knobFor (1451.0)); // Half a period off, so that a jump would show.
        heard = join (heard, rig.play (tone));
        heard = join (heard, rig.play (tone));

        // Two stages of 90 ms move fastest after 90 ms: by 51 ms / (e x 90 ms).
        EXPECT_NEAR (pitchHz (lastOf (heard, tone.getNumSamples())), mode == tape ? 398.0 : 500.0, 3.0);
        EXPECT_LT (largestStep (heard), 1.05 * largestStep (tone));

        // Longer than the delay, so the old tone has left the line and the time has settled before
        // the click goes in.
        rig.play (silence (samplesIn (1.5)));
        EXPECT_NEAR (loudestAtMs (rig.play (impulse (samplesIn (1.5)))), 1451.0, 0.25); // Wow and flutter: 0.2 ms.
    }
}

TEST (EchtarraSound, AModeThatReturnsBringsBackNoOldSignal)
{
    for (const auto& [mode, meanwhile] :
         { std::pair (tape, digital), { analog, digital }, { tape, analog }, { analog, tape } })
    {
        Delay rig (wetOnly (mode, 10.0, { { id::lowCut, 200.0f } }));
        rig.play (noise (-6.0, 2400));
        rig.set (id::style, meanwhile);
        rig.play (silence (24000));
        rig.set (id::style, mode);
        EXPECT_LT (peakDb (rig.play (silence (2400))), -120.0) << mode << " after " << meanwhile;
    }
}

TEST (EchtarraSound, DucksFromTheInputOrFromAConnectedKey)
{
    // The input's DC stands at -20 dBFS and the key at -10 dBFS, so the depth tells which of them
    // was heard: 10 dB for the input, 20 dB for the key. With no key channels the external setting
    // falls back to the input. The key is negative, so a detector that forgot the sign would miss
    // it.
    const struct
    {
        float amount, external;
        int keyChannels;
        double expectedDb;
    } cases[] {
        { 100, 0, 2, -10.0 }, { 100, 1, 2, -20.0 }, { 100, 1, 1, -20.0 }, { 100, 1, 0, -10.0 }, { 50, 1, 2, -12.0 }
    };

    auto input =
        sine (1000.0, -60.0, 14400); // Rides on -20 dBFS of DC, which the detector hears and the loop does not.

    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::add (input.getWritePointer (channel), 0.1f, input.getNumSamples());

    for (const auto& c : cases)
    {
        Delay rig (wetOnly (digital, 10.0, { { id::duckAmount, c.amount }, { id::duckExternal, c.external } }),
                   { .sidechain = c.keyChannels });
        const auto out = rig.play (input, constant (-0.3162f, 14400));
        EXPECT_NEAR (toneDb (lastOf (out, 2400), 1000.0) + 60.0, c.expectedDb, 0.1) << "case " << &c - cases;
    }
}

TEST (EchtarraSound, TheRepeatsComeBackInTheReleaseTime)
{
    Delay rig (wetOnly (digital, 10.0,
                        { { id::duckAmount, 100.0f }, { id::duckExternal, 1.0f }, { id::duckRelease, 400.0f } }),
               { .sidechain = 2 });
    rig.play (sine (1000.0, -20.0, 9600), constant (0.3162f, 9600));

    const auto after = rig.play (sine (1000.0, -20.0, 24000));
    // Within one release time the envelope falls by a factor of e, which is 8.69 dB, and at full
    // amount the gain rises by as much. So 400 ms after the key stops, 11.31 of the 20 dB are
    // left. The window of 10 ms is centred on that moment.
    EXPECT_NEAR (toneDb (slice (after, 19200 - 240, 480), 1000.0), -20.0 - 20.0 + 8.69, 0.1);
}

TEST (EchtarraSound, TheReportedTailFollowsTheParametersAndOutlastsTheRepeats)
{
    const auto tailOf = [] (const Values& values) { return Delay (values).processor.getTailLengthSeconds(); };

    // The tail is the first repeat plus the time to fall by 60 dB. At 30 % a repeat loses 10.46
    // dB, so 382.5 ms x (1 + 60 / 10.46) = 2.577 s.
    EXPECT_NEAR (tailOf ({}), 2.577, 0.001);
    EXPECT_NEAR (tailOf (wetOnly (tape, 700.0)), 0.7, 0.001);
    EXPECT_NEAR (tailOf (wetOnly (tape, 1500.0, { { id::sync, 1.0f } })), 1.0, 0.001);
    // The reported tail stays between 0.05 and 120 s. The upper limit matters for tape at full
    // feedback, whose loop loses nothing.
    EXPECT_EQ (tailOf (wetOnly (tape, 10.0)), 0.05);
    EXPECT_EQ (tailOf ({ { id::feedback, 100.0f } }), 120.0);

    for (const auto pingPong : { 0.0f, 1.0f })
    {
        Delay rig (wetOnly (digital, 20.0, { { id::feedback, 90.0f }, { id::pingPong, pingPong } }));
        const auto tail = samplesIn (rig.processor.getTailLengthSeconds());
        // The last 4800 samples begin where the tail ends, counted from the end of the tone, and
        // the 4800 before them still belong to it. So the level has to pass -60 dB close to the
        // reported time, neither much earlier nor later.
        const auto out = rig.play (join (sine (1000.0, 0.0, 480), silence (tail + 4800)));

        EXPECT_LT (peakDb (lastOf (out, 4800)), -59.0);
        EXPECT_GT (peakDb (lastOf (out, 9600)), -61.0);
    }
}

TEST (EchtarraSound, TheHostsBlockSizeCannotBeHeard)
{
    const auto play = [] (int blockSize)
    {
        Delay rig (wetOnly (analog, 10.0, { { id::feedback, 50.0f }, { id::modulation, 30.0f } }));
        // Set after the rig is built, so that the changes are taken up while the noise plays.
        // Anything that advanced per block instead of per sample would differ between blocks of
        // 128 and of 3.
        rig.set ({ { id::lowCut, 900.0f }, { id::highCut, 3000.0f }, { id::pingPong, 1.0f } });
        return rig.play (noise (-18.0, 4800), {}, blockSize);
    };

    EXPECT_EQ (peakOf (difference (play (128), play (3))), 0.0);
}
