/*
 * Checks how the loudness matcher weighs, averages and compares two signals, and how it applies
 * the resulting makeup. Blocks are measured on the reference and the processed side, the two
 * powers go to update, and matchGainDb then gives their difference. The makeup gain glides
 * separately, towards whatever target applyMakeup is given. Both the averages and the glide last
 * from call to call, and several tests build on that.
 */
#include "shared/dsp/LoudnessMatcher.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
// GoogleTest builds the fixture anew for each test, so none inherits the averages or the makeup of
// another.
class LoudnessMatching : public testing::Test
{
protected:
    LoudnessMatching() { matcher.prepare (defaultRate); }

    /** Shows the matcher two tones, and returns the makeup it then asks for. */
    float compare (double referenceDb, double processedDb, double seconds)
    {
        constexpr int blockSize = 480;
        const auto reference = sine (1000.0, referenceDb, blockSize); // Whole periods, so the blocks join.
        const auto processed = sine (1000.0, processedDb, blockSize);

        for (int done = 0; done < samplesIn (seconds); done += blockSize)
            matcher.update (matcher.measure (matcher.reference, reference),
                            matcher.measure (matcher.processed, processed), blockSize);

        return matcher.matchGainDb();
    }

    Audio gainsTowards (float targetDb, double seconds)
    {
        // A buffer of ones comes back as the gain curve itself, and a second call goes on where
        // the first left off.
        auto gains = constant (1.0f, samplesIn (seconds));
        matcher.applyMakeup (gains, targetDb);
        return gains;
    }

    LoudnessMatcher matcher;
};
} // namespace

TEST_F (LoudnessMatching, WeighsDownTheLowsAndLiftsTheHighsInMonoAndStereo)
{
    constexpr struct
    {
        double hz, weightDb;
    } cases[] { { 19.0, -12.3 }, { 38.0, -3.0 }, { 250.0, 0.0 }, { 1500.0, 2.0 }, { 15000.0, 4.0 } };

    for (const int numChannels : { 1, 2 })
        for (const auto& c : cases)
        {
            const auto second = sine (c.hz, 0.0, samplesIn (1.0), defaultRate, numChannels);
            // The first pass only lets the weighting filters settle; the second is the one that
            // counts.
            matcher.measure (matcher.reference, second);
            // A full-scale sine has a mean square of 0.5, so doubling it puts an unweighted tone
            // at 0 dB.
            EXPECT_NEAR (10.0 * std::log10 (2.0 * matcher.measure (matcher.reference, second)), c.weightDb, 0.05)
                << c.hz;
        }
}

TEST_F (LoudnessMatching, AsksForTheDifferenceFromTheFirstBlockWithin24Db)
{
    // Against a reference of -30, a level of -70 would need 40 dB and 0 would need -30, so both
    // end at the limit of 24.
    for (const auto& [processedDb, makeupDb] :
         { std::pair (-36.0, 6.0), { -20.0, -10.0 }, { -70.0, 24.0 }, { 0.0, -24.0 } })
    {
        matcher.reset();
        EXPECT_EQ (matcher.matchGainDb(), 0.0f);
        EXPECT_NEAR (compare (-30.0, processedDb, 0.01), makeupDb, 0.001);
    }
}

TEST_F (LoudnessMatching, TakesThePlainMeanAtFirstAndThenForgetsOverThreeSeconds)
{
    compare (-20.0, -20.0, 1.5);
    // Half the time at power 1 and half at 10 gives a mean of 5.5 times the reference, so -7.4 dB.
    EXPECT_NEAR (compare (-20.0, -10.0, 1.5), -10.0 * std::log10 (5.5), 0.02);
    // After another 3 seconds the excess of 4.5 has shrunk to 4.5 / e = 1.66, which leaves -10
    // log10 (2.66), or -4.2 dB.
    EXPECT_NEAR (compare (-20.0, -20.0, 3.0), -10.0 * std::log10 (1.0 + 4.5 / std::exp (1.0)), 0.02);
}

TEST_F (LoudnessMatching, HoldsThroughPausesAndNonFiniteBlocks)
{
    compare (-20.0, -26.0, 1.0);
    // A pause on either side must stop the averaging. If this one counted, the makeup would head
    // for the -24 dB limit.
    EXPECT_NEAR (compare (-75.0, -30.0, 3.0), 6.0, 0.1); // The filters ring on into the first block of a pause.
    EXPECT_NEAR (compare (-30.0, -95.0, 3.0), 6.0, 0.1);

    matcher.update (matcher.measure (matcher.reference, constant (INFINITY, 64)),
                    matcher.measure (matcher.processed, constant (NAN, 64)), 64);
    // Twenty seconds are nearly seven time constants, enough to forget the 6 dB, provided that no
    // NaN or infinity has stuck in the filters or averages.
    EXPECT_NEAR (compare (-20.0, -20.0, 20.0), 0.0, 0.05);
}

TEST_F (LoudnessMatching, MakeupGlidesInDecibelsOver400MsAndResetsAtOnce)
{
    // Half of the 400 ms covers half of the 12 dB. The gain is rising, so its peak is also its
    // latest value.
    EXPECT_NEAR (peakDb (gainsTowards (12.0f, 0.2)), 6.0, 0.01);
    EXPECT_NEAR (peakDb (gainsTowards (12.0f, 0.2)), 12.0, 0.01);
    EXPECT_EQ (largestStep (gainsTowards (12.0f, 0.1)), 0.0);

    matcher.reset();
    // Without the reset the gain would start its way down from 12 dB and peak far above 1.
    EXPECT_EQ (peakOf (gainsTowards (0.0f, 0.01)), 1.0);
}
} // namespace test
