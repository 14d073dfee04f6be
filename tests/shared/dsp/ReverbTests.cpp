/*
 * Checks the reverb engine, the spring's allpass chain and the ducker against figures worked out
 * from their design. The engine and the chain are fed impulses or noise through play, and the
 * output is measured for decay, level and timing. The ducker is fed a steady level, and its gain
 * is read after a set time. All three carry state from call to call, so a test can fill an engine,
 * change its controls and then listen to what remains.
 */
#include "shared/dsp/Ducker.h"
#include "shared/dsp/ReverbEngine.h"
#include "tests/support/Echoes.h"

#include <gtest/gtest.h>

namespace
{
using namespace test;

constexpr int plate = 0, hall = 1, room = 2, spring = 3;

ReverbEngine engineFor (int style, ReverbEngine::Controls controls = {}, double rate = defaultRate)
{
    ReverbEngine engine;
    engine.prepare (rate);
    engine.setControls (controls);
    engine.setStyle (style);
    // Must come after setStyle, since a new style fades its input in and would weaken the impulses
    // of the tests.
    engine.skipFadeIn();
    return engine;
}

// Takes a temporary engine as well as a named one; a named one keeps its state, so the next call
// carries on from its tail. The audio is a copy and needs two channels.
template <typename Stage>
Audio play (Stage&& stage, Audio audio, int blockSize = 128)
{
    // Long tails decay into denormal numbers, which can be very slow to compute with.
    const juce::ScopedNoDenormals noDenormals;

    // The last block may be short: 900 samples make seven blocks of 128 and one of 4.
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        stage.process (audio.getWritePointer (0, start), audio.getWritePointer (1, start),
                       std::min (blockSize, audio.getNumSamples() - start));

    return audio;
}

Ducker duckerFor (float amountPercent, float releaseMs = 200.0f)
{
    Ducker ducker;
    ducker.prepare (defaultRate);
    ducker.beginBlock (amountPercent, releaseMs);
    return ducker;
}

double gainDbAfter (Ducker& ducker, float level, double seconds)
{
    // Starts at 1 because the return below makes the last step, so the ducker takes samplesIn
    // (seconds) steps in all.
    for (int i = 1; i < samplesIn (seconds); ++i)
        ducker.next (level);

    return toDb (ducker.next (level));
}
} // namespace

TEST (ReverbEngine, TheMidBandDecaysInTheStylesTimeAtEveryRate)
{
    // At size 50 the time is the geometric mean of the two ends: for the hall, the root of 1.0 *
    // 14.0, or 3.74 seconds.
    constexpr struct
    {
        int style;
        float size;
        double rate, expectedSeconds;
    } cases[] { { plate, 0, 44100, 0.5 },   { plate, 50, 96000, 1.73 }, { plate, 100, 48000, 6.0 },
                { hall, 0, 192000, 1.0 },   { hall, 50, 48000, 3.74 },  { hall, 100, 44100, 14.0 },
                { room, 50, 48000, 0.49 },  { room, 100, 96000, 1.6 },  { spring, 0, 48000, 0.7 },
                { spring, 100, 44100, 4.5 } };

    for (const auto& c : cases)
    {
        // The response runs for just as long as a fall of 60 dB should take.
        const auto response =
            play (engineFor (c.style, { .size = c.size }, c.rate), impulse (samplesIn (c.expectedSeconds, c.rate)));

        EXPECT_NEAR (ReverbStyle::get (c.style).decaySeconds (c.size), c.expectedSeconds, 0.005);
        EXPECT_NEAR (decaySecondsAt (response, 500.0, c.rate) / c.expectedSeconds, 1.0, 0.1) << "case " << &c - cases;
    }
}

TEST (ReverbEngine, DampingShortensTheTrebleAndSparesTheBass)
{
    const auto responseAt = [] (float damping)
    { return play (engineFor (plate, { .damping = damping }), impulse (samplesIn (1.8))); };
    const auto open = responseAt (0.0f), damped = responseAt (100.0f);

    // A line of 26 ms, the mean, has its pole at 0.013 and at 0.363, and so loses 0.11 and 2.77 dB a trip at 8 kHz.
    const auto addedDbPerSecond = 60.0 / decaySecondsAt (damped, 8000.0) - 60.0 / decaySecondsAt (open, 8000.0);
    // Damping adds 2.77 - 0.11 = 2.66 dB a trip, and 2.66 / 0.026 comes to 102 dB a second. The
    // difference of the two rates leaves out the decay they share, and the wide tolerance allows
    // for lines that aren't of the mean length.
    EXPECT_NEAR (addedDbPerSecond, 102.0, 25.0);
    EXPECT_NEAR (decaySecondsAt (damped, 200.0) / decaySecondsAt (open, 200.0), 1.0, 0.03);
}

TEST (ReverbEngine, TheFirstSoundHasTheLevelOfItsPathAndTheOutputGainOnce)
{
    // Straight through four allpasses.
    EXPECT_NEAR (play (engineFor (plate), impulse (1)).getSample (0, 0), std::pow (0.72, 4) * 0.55 * 0.8, 1.0e-6);

    // The first reflection, which comes 7 % later on the right. Its sum passes the tone filter unchanged.
    const auto response = play (engineFor (hall), impulse (900));
    EXPECT_NEAR (loudestAtMs (response, 0), 11.3, 0.02);
    EXPECT_NEAR (loudestAtMs (response, 1), 12.09, 0.02);
    // At 1 Hz so short a response measures as the sum of its samples, here 0.30 or about -10.5 dB,
    // however the tone filter spreads the reflection over time.
    EXPECT_NEAR (responseDb (response, 1.0), toDb (0.62 * 0.55 * 0.88), 0.01);
}

TEST (ReverbEngine, FreezeHoldsItsLevelAndShutsOutTheInputUntilReleased)
{
    for (const int style : { plate, hall, room, spring })
    {
        SCOPED_TRACE (style);
        auto engine = engineFor (style, { .size = 80.0f });
        play (engine, noise (-18.0, samplesIn (0.5)));

        // The size drops to its smallest together with the freeze, so a tail that still obeyed the
        // decay time would fade at once.
        engine.setControls ({ .size = 0.0f, .freeze = 1.0f });
        const auto heldDb = rmsDb (lastOf (play (engine, silence (samplesIn (1.5))), samplesIn (1.0)));
        // Guards the next check, which an engine that had fallen silent would otherwise pass.
        EXPECT_GT (heldDb, -45.0);
        EXPECT_NEAR (rmsDb (lastOf (play (engine, noise (0.0, samplesIn (10.0))), samplesIn (1.0))), heldDb, 0.3);

        engine.setControls ({ .size = 0.0f });
        // Even the hall, which takes 1.0 second for 60 dB at size 0, has time to lose about 90 dB
        // here.
        EXPECT_LT (rmsDb (lastOf (play (engine, silence (samplesIn (1.5))), 4800)), heldDb - 60.0);
    }
}

TEST (ReverbEngine, ANewStyleStartsFromSilenceAndFadesItsInputIn)
{
    auto engine = engineFor (spring);
    play (engine, noise (-6.0, 9600));
    engine.setStyle (plate);

    // The impulse arrives as the 240th sample after the change, so anything before it could only
    // be the spring's old tail.
    const auto response = play (engine, delayed (impulse (480), 239));
    EXPECT_EQ (peakOf (slice (response, 0, 239)), 0.0);
    // A smoothstep is 3t² - 2t³, which at t = 1/4 gives 0.1875 - 0.03125 = 0.15625. The plate lets
    // an impulse straight through, so its first sample without a fade serves as the measure.
    EXPECT_NEAR (response.getSample (0, 239) / play (engineFor (plate), impulse (1)).getSample (0, 0), 0.15625, 1.0e-4)
        << "a quarter of the way along a smoothstep";
}

TEST (ReverbEngine, NoBadValueOutlivesAPrepare)
{
    auto engine = engineFor (plate, { .size = NAN, .damping = NAN });
    play (engine, constant (NAN, 4800));

    // The controls are made finite first, so that only what the engine itself still holds could
    // differ from the fresh one it is compared with.
    engine.setControls ({});
    engine.prepare (defaultRate);
    engine.skipFadeIn();
    EXPECT_EQ (peakOf (difference (play (engine, impulse (4800)), play (engineFor (plate), impulse (4800)))), 0.0);
}

TEST (SpringChain, IsAnAllpassThatDelaysTheTrebleMostHoweverItIsFed)
{
    for (const auto& [rate, stageLength] : { std::pair (44100.0, 5), { 48000.0, 6 }, { 192000.0, 22 } })
        for (const int blockSize : { 1, 7, 128 })
        {
            tsq::SpringChain chain;
            chain.prepare (rate);
            const auto response = play (chain, impulse (samplesIn (0.1, rate)), blockSize);

            for (const double hz : { 100.0, 2000.0, 4000.0 })
                EXPECT_NEAR (responseDb (response, hz, rate, 1), 0.0, 0.001);

            // The centre of gravity is the group delay at 0 Hz: (1 - g) / (1 + g) lengths for each stage.
            auto centre = 0.0;

            // No division by the sum of the samples is needed, as an allpass with a gain of 1 at 0
            // Hz has a sum of 1.
            for (int i = 0; i < response.getNumSamples(); ++i)
                centre += i * static_cast<double> (response.getSample (0, i));

            // With g = 0.62 and 70 stages, a length of 6 at 48 kHz gives 420 * 0.38 / 1.62, or
            // 98.5 samples.
            EXPECT_NEAR (centre, 70.0 * stageLength * 0.38 / 1.62, 0.1) << rate << " Hz, blocks of " << blockSize;
        }
}

TEST (Ducker, TakesADecibelForEachAboveTheThresholdUpToItsAmount)
{
    // The figures imply a threshold of -30 dB and a limit of 0.24 dB for each percent. A level of
    // 0.1 is -20 dB and so loses 10; a level of 1 is 30 dB over, but stops at 24, or at 12 with
    // half the amount.
    constexpr struct
    {
        float amount, level;
        double expectedDb;
    } cases[] {
        { 0, 1.0f, 0.0 }, { 100, 0.03f, 0.0 }, { 100, 0.1f, -10.0 }, { 50, 1.0f, -12.0 }, { 100, 1.0f, -24.0 }
    };

    for (const auto& c : cases)
    {
        auto ducker = duckerFor (c.amount);
        EXPECT_NEAR (gainDbAfter (ducker, c.level, 0.3), c.expectedDb, 0.01) << "case " << &c - cases;
    }
}

TEST (Ducker, MovesWithItsThreeTimeConstants)
{
    auto ducker = duckerFor (100.0f, 300.0f);
    // Silence first, so that the amount has finished its own glide before the attack is timed.
    gainDbAfter (ducker, 0.0f, 0.3);

    // The level rises, not the gain: after one time constant of 5 ms it has reached 0.632 of its
    // goal, which is 3.98 dB lower, so the reduction is 16.02 dB instead of 20.
    EXPECT_NEAR (gainDbAfter (ducker, 0.3162f, 0.005), -20.0 - toDb (1.0 - std::exp (-1.0)), 0.02);
    gainDbAfter (ducker, 0.3162f, 0.1);
    // One release constant lowers the level by a factor of e, or 8.686 dB, and the reduction
    // shrinks by as much.
    EXPECT_NEAR (gainDbAfter (ducker, 0.0f, 0.3), -20.0 + 8.686, 0.02);

    ducker.beginBlock (0.0f, 300.0f);
    // The amount has a glide of its own: after 20 ms, 1 / e of the 24 dB is left, about 8.8 dB.
    EXPECT_NEAR (gainDbAfter (ducker, 1.0f, 0.02), -24.0 * std::exp (-1.0), 0.02);
    // Exactly zero, so the amount has to arrive at its target and not merely creep towards it.
    EXPECT_EQ (gainDbAfter (ducker, 1.0f, 0.3), 0.0);
}

TEST (Ducker, TakesANonFiniteLevelAsSilence)
{
    for (const float poison : { NAN, INFINITY })
    {
        auto ducker = duckerFor (100.0f);
        EXPECT_EQ (ducker.next (poison), 1.0f);
        // A NaN taken into the smoothed level would stay there for good, so the ducker must still
        // react normally afterwards.
        EXPECT_NEAR (gainDbAfter (ducker, 0.1f, 0.3), -10.0, 0.01);
    }
}
