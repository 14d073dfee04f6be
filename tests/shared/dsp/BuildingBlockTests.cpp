/*
 * Checks the small signal blocks against theory or a plain reference, such as a brute-force
 * search. The filters are fed an impulse, whose response gives their level at chosen frequencies,
 * while the delay and the colour stage are compared with a delayed copy of their input. The blocks
 * keep state from call to call, so a test either builds a fresh one or relies on what the last run
 * left behind.
 */
#include "shared/dsp/Biquad.h"
#include "shared/dsp/ColourStage.h"
#include "shared/dsp/Numeric.h"
#include "shared/dsp/OnePole.h"
#include "shared/dsp/SlidingMax.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
// Calls the step once for each sample, in order. The callers' lambdas capture their filter by
// reference, so its state carries on after this returns.
template <typename Step>
Audio impulseResponseOf (int numSamples, Step step)
{
    auto audio = impulse (numSamples, 1.0f, 1);

    for (int i = 0; i < numSamples; ++i)
        audio.setSample (0, i, static_cast<float> (step (audio.getSample (0, i))));

    return audio;
}

// Works on its own copy of the audio, and changes only the stage's state for the caller. The
// length must be a multiple of 100, the block size that the tests prepare the stage for.
Audio through (tsq::ColourStage& stage, Audio audio, float amount, tsq::ColourStage::Shaper shaper)
{
    for (int start = 0; start < audio.getNumSamples(); start += 100)
    {
        // This buffer refers to the samples of the audio instead of copying them, so the stage
        // writes its result straight into it.
        Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, 100);
        stage.process (block, amount, amount, shaper);
    }

    return audio;
}
} // namespace

TEST (Numeric, FastTanhStaysWithinAMillionthAndPassesNan)
{
    // The reference is computed in double, so that its own rounding doesn't count against the
    // millionth allowed.
    for (float x = -20.0f; x < 20.0f; x += 0.001f)
        ASSERT_NEAR (tsq::fastTanh (x), std::tanh (static_cast<double> (x)), 1.0e-6) << x;

    // A clamp can easily turn NaN into one of its bounds, which would hide a broken signal from
    // whatever comes after.
    EXPECT_TRUE (std::isnan (tsq::fastTanh (NAN)));
}

TEST (Biquad, DesignsMeetTheirAnaloguePrototypesAtTheLandmarks)
{
    using C = tsq::BiquadCoeffs;
    // At so high a rate the test frequencies, 20 kHz at most, stay well below the 96 kHz limit,
    // near which a digital filter departs from its analogue prototype.
    constexpr double rate = 192000.0, butterworth = 0.70710678;

    const struct
    {
        // The expected levels follow from the prototypes: a resonance of 2 gives 6.02 dB at the
        // corner, two poles fall by 40 dB in a decade, and a shelf has half its decibels at its
        // corner. With a Q of 1, a peak's edge is where f / f0 - f0 / f = 1, as in 1.618 - 0.618.
        C coeffs;
        double hz, expectedDb;
    } cases[] {
        { C::lowPass (200.0, butterworth, rate), 200.0, -3.01 },
        { C::lowPass (200.0, butterworth, rate), 2000.0, -40.0 },
        { C::highPass (200.0, 2.0, rate), 200.0, 6.02 },
        { C::highPass (200.0, butterworth, rate), 20.0, -40.0 },
        { C::peak (40.0, 1.0, 12.0, rate), 40.0, 12.0 },
        { C::peak (40.0, 1.0, 12.0, rate), 40.0 * 1.618034, 6.0 }, // The band's edge lies at the golden ratio.
        { C::lowShelf (100.0, butterworth, -18.0, rate), 5.0, -18.0 },
        { C::lowShelf (100.0, butterworth, -18.0, rate), 100.0, -9.0 },
        { C::highShelf (1000.0, butterworth, 8.0, rate), 1000.0, 4.0 },
        { C::highShelf (1000.0, butterworth, 8.0, rate), 20000.0, 8.0 },
    };

    for (const auto& c : cases)
    {
        tsq::Biquad filter { c.coeffs };
        const auto response = impulseResponseOf (1 << 16, [&] (float x) { return filter.process (x); });

        // The running filter and the formula for its magnitude are held to the same figure, so
        // neither can drift from the other.
        EXPECT_NEAR (responseDb (response, c.hz, rate), c.expectedDb, 0.02) << "case " << &c - cases;
        EXPECT_NEAR (toDb (c.coeffs.magnitudeAt (c.hz, rate)), c.expectedDb, 0.02) << "case " << &c - cases;
    }
}

TEST (FirstOrderFilters, HaveTheirCornersAndTimeConstants)
{
    tsq::OnePole pole;
    pole.setCornerHz (100.0, defaultRate);
    EXPECT_NEAR (responseDb (impulseResponseOf (4000, [&] (float x) { return pole.lowPass (x); }), 100.0), -3.01, 0.02);

    // The same pole goes on with a new coefficient. What the first impulse left in it has died
    // away over 4000 samples at a 100 Hz corner.
    pole.setTimeMs (10.0, defaultRate);
    const auto decay = impulseResponseOf (1000, [&] (float x) { return pole.lowPass (x); });
    // Dividing by the first sample cancels the filter's input gain, which leaves the decay alone:
    // 1 / e, or 0.368, after one time constant.
    EXPECT_NEAR (decay.getSample (0, samplesIn (0.01)) / decay.getSample (0, 0), std::exp (-1.0), 1.0e-4);

    tsq::DcBlocker blocker;
    blocker.prepare (defaultRate);
    EXPECT_NEAR (responseDb (impulseResponseOf (20000, [&] (float x) { return blocker.process (x); }), 8.0), -3.01,
                 0.02);
}

TEST (IntegerDelay, DelaysExactlyWhetherFedBySampleOrByBlock)
{
    const auto input = noise (-6.0, 200);

    // A negative length has to act as zero, and 64 and 150 reach back over more than one block of
    // 40.
    for (const int length : { -2, 0, 1, 3, 64, 150 })
    {
        tsq::IntegerDelay delay;
        delay.prepare (2, length);
        auto output = input;

        for (int i = 0; i < 200; ++i)
            output.setSample (0, i, delay.process (0, input.getSample (0, i)));

        for (int start = 0; start < 200; start += 40)
            delay.process (1, output.getWritePointer (1, start), 40);

        EXPECT_EQ (peakOf (difference (output, delayed (input, std::max (0, length)))), 0.0) << length;
    }
}

TEST (SlidingMax, AgreesWithSearchingTheWindow)
{
    auto input = noise (-6.0, 600, 1, 1);
    auto* samples = input.getWritePointer (0);
    std::sort (samples + 300, samples + 600, std::greater()); // A falling run fills the queue.

    for (const int window : { 1, 2, 3, 6, 7, 62, 63 })
    {
        tsq::SlidingMax maximum;
        maximum.prepare (static_cast<unsigned> (window));

        // The search covers the window's samples up to and including this one, cut off at the
        // start: with a window of 3, sample 5 looks at 3 to 5, and sample 1 only at 0 and 1.
        for (int i = 0; i < 600; ++i)
            ASSERT_EQ (maximum.push (samples[i]),
                       *std::max_element (samples + std::max (0, i + 1 - window), samples + i + 1))
                << "window " << window << ", sample " << i;
    }
}

TEST (ColourStage, AddsTheHarmonicsOfTanhInLineWithTheDrySignalAndWithoutDc)
{
    tsq::ColourStage stage;
    stage.prepare (defaultRate, 100, 2);

    // tanh (x) = x - x^3 / 3 + ..., so a sine of amplitude a gains a third harmonic of a^3 / 12.
    const auto soft = lastOf (through (stage, sine (1000.0, -20.0, 9600), 1.0f, {}), 4800);
    // At -20 dB the amplitude is 0.1, so the harmonic is 0.001 / 12, or about -81.6 dB.
    EXPECT_NEAR (toneDb (soft, 3000.0), toDb (1.0e-3 / 12.0), 0.1);

    // A shaper of no gain adds minus the input, which only cancels if both paths have exactly the same delay.
    EXPECT_LT (toneDb (lastOf (through (stage, sine (8000.0, 0.0, 9600), 1.0f, { .gain = 0.0f }), 4800), 8000.0),
               -45.0);

    // The bias makes the curve lopsided, which brings in even harmonics but also an offset. The
    // longer run gives the stage time to remove that offset before the last 4800 samples are
    // measured.
    const auto biased = through (stage, sine (1000.0, -3.0, 24000), 1.0f, { .drive = 3.0f, .bias = 0.5f });
    EXPECT_GT (toneDb (lastOf (biased, 4800), 2000.0), -30.0);
    EXPECT_LT (toneDb (lastOf (biased, 4800), 0.0), -80.0);
}

TEST (ColourStage, AtAmountZeroOnlyDelaysAndForgetsItsColour)
{
    tsq::ColourStage stage;
    stage.prepare (defaultRate, 100, 2);

    const auto input = noise (-6.0, 1000);
    // Exactly zero: with no colour the samples may be moved but not recomputed.
    EXPECT_EQ (peakOf (difference (through (stage, input, 0.0f, {}), delayed (input, stage.getLatencySamples()))), 0.0);

    const tsq::ColourStage::Shaper hard { .drive = 5.0f, .bias = 0.4f };
    through (stage, input, 1.0f, hard);
    // The silence at amount zero both empties the delay and gives the stage the chance to drop its
    // coloured past. Whatever it kept would sound in the next line, when the amount returns to 1.
    through (stage, silence (200), 0.0f, hard);
    EXPECT_LT (peakOf (through (stage, silence (200), 1.0f, hard)), 1.0e-6);
}
} // namespace test
