/*
 * Runs the room and the cut filters on their own, with no plugin around them. The room tests feed
 * an impulse and subtract it from the output, so that just the added reflections are measured. The
 * filter tests compare the response at one frequency with the analogue prototype, then time the
 * fade of a switch.
 */
#include "plugins/amp/dsp/CutFilters.h"
#include "plugins/amp/dsp/SmallRoom.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace
{
using namespace test;

/** What the room adds to an impulse. */
Audio reflectionsOf (SmallRoom& room, float amount, int numChannels = 2)
{
    const auto input = impulse (samplesIn (0.5), 1.0f, numChannels);
    Audio output (numChannels, input.getNumSamples());
    room.process (input.getReadPointer (0), output, amount);
    return difference (output, input);
}

Audio filtered (CutFilters& cuts, Audio audio, const CutFilters::Settings& settings)
{
    cuts.process (audio, settings);
    return audio;
}

TEST (KyrrelRoom, ReflectsEarlierOnTheLeftAndDiesAway)
{
    SmallRoom room;
    room.prepare (defaultRate, 1.0f);
    const auto stereo = reflectionsOf (room, 1.0f);

    // At 48 kHz these are 148.8 and 206.4 samples, cut to whole ones.
    for (const auto& [channel, firstSample] : { std::pair { 0, 148 }, { 1, 206 } }) // 3.1 ms and 4.3 ms.
    {
        EXPECT_EQ (peakOf (slice (channelOf (stereo, channel), 0, firstSample)), 0.0);
        EXPECT_NEAR (stereo.getSample (channel, firstSample), 0.238, 0.002);
    }

    // 60 dB in 0.38 s, and a little more for the damping.
    const auto levelDb = [&] (double seconds) { return rmsDb (slice (stereo, samplesIn (seconds), samplesIn (0.1))); };
    // 0.19 s at 60 dB per 0.38 s is 30 dB; damping makes it 32.
    EXPECT_NEAR (levelDb (0.2) - levelDb (0.39), 32.0, 2.5);

    // Without this the stereo pass would still ring into the mono one.
    room.reset();
    auto expectedMono = channelOf (stereo, 0);
    expectedMono.addFrom (0, 0, stereo, 1, 0, stereo.getNumSamples());
    expectedMono.applyGain (0.7f);
    EXPECT_LT (peakOf (difference (reflectionsOf (room, 1.0f, 1), expectedMono)), 1.0e-6);

    room.prepare (defaultRate, 0.0f);
    EXPECT_EQ (peakOf (reflectionsOf (room, 0.0f)), 0.0);
}

TEST (KyrrelCuts, FollowTheirPrototypes)
{
    // One octave past the corner a fourth-order Butterworth gives 10 log10 (1 + 2^8) = 24.1 dB.
    // The probes at 14400, 3600 and 2700 Hz are 0.45 of their rates, where a corner set too high
    // is held.
    constexpr struct
    {
        CutFilters::Settings settings;
        double rate, probeHz, expectedDb;
    } cases[] {
        { {}, 48000.0, 30.0, 0.0 },
        { {}, 48000.0, 15000.0, 0.0 },
        { { .lowOn = true }, 48000.0, 120.0, -3.01 },
        { { .lowOn = true }, 192000.0, 60.0, -24.1 },
        { { .highOn = true }, 48000.0, 6000.0, -3.01 },
        { { .highOn = true, .highHz = 2000.0f }, 192000.0, 4000.0, -24.14 },
        { { .highOn = true, .highHz = 16000.0f }, 32000.0, 14400.0, -3.01 },
        { { .fizz = 0.5f }, 48000.0, 4000.0, -6.0 },
        { { .fizz = 1.0f }, 8000.0, 3600.0, -12.0 },
        { { .fizz = 1.0f }, 6000.0, 2700.0, -12.0 },
    };

    for (const auto& c : cases)
        for (const bool isGlidedTo : { false, true })
        {
            CutFilters cuts;
            cuts.prepare (c.rate, isGlidedTo ? CutFilters::Settings { .lowHz = 400.0f, .fizz = 0.2f } : c.settings);
            // An empty block when nothing has to glide, otherwise a quarter second to arrive.
            filtered (cuts, silence (isGlidedTo ? samplesIn (0.25, c.rate) : 0), c.settings);

            const auto response = filtered (cuts, impulse (samplesIn (0.15, c.rate)), c.settings);
            EXPECT_NEAR (responseDb (response, c.probeHz, c.rate, 1), c.expectedDb, 0.03) << "case " << &c - cases;
        }
}

TEST (KyrrelCuts, ASwitchFadesOverFifteenMilliseconds)
{
    CutFilters cuts;
    cuts.prepare (defaultRate, {});
    filtered (cuts, constant (1.0f, 9600), {});

    const auto output = filtered (cuts, constant (1.0f, 960), { .lowOn = true });
    // The cut removes a constant, so the output shows the fade: 360 of 720 samples is half way.
    EXPECT_NEAR (output.getSample (0, 359), 0.5, 0.001);
    EXPECT_LT (peakOf (lastOf (output, 240)), 0.001);
    // An even fade moves by 1 / 720 = 0.0014 per sample.
    EXPECT_LT (largestStep (output), 0.0015);
}
} // namespace
