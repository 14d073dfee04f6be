/*
 * Runs the audio path of each product in the table: bypass, presets, bus layouts, rates, repeated
 * prepares, real-time behaviour and recovery from non-finite values. Most tests open a host with
 * settings, play generated noise or music through it and judge the output by its level or by its
 * difference from a reference. The instantiation here serves each TEST_P of the EveryProduct
 * fixture linked into the same program, so tests of that fixture in other sources need none of
 * their own.
 */
#include "tests/main/RealTimeWatch.h"
#include "tests/suite/EveryProduct.h"

namespace test
{
// The product's name becomes part of the test's name, so googletest needs it to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P (Suite, EveryProduct, testing::ValuesIn (products()),
                          [] (const auto& row) { return row.param.name.toStdString(); });

TEST_P (EveryProduct, BypassIsTheInputDelayedByTheReportedLatency)
{
    for (const double rate : { 44100.0, 96000.0 })
    {
        auto settings = product.busy;
        settings.values[product.create()->getBypassParameter()->getParameterID()] = 1.0f;

        const auto host = product.open (settings, { .rate = rate });
        const auto input = noise (-12.0, 4000);
        // A limit of exactly 0.0 leaves no tolerance: bypass may delay the input but not scale,
        // ramp or interpolate it.
        EXPECT_EQ (peakOf (difference (host->play (input), delayed (input, host->base().getLatencySamples()))), 0.0);
    }
}

TEST_P (EveryProduct, EveryFactoryPresetIsValidAndSounds)
{
    const auto instance = product.create();
    const auto& presets = instance->presets.factoryPresets;
    ASSERT_EQ (presets.size(), product.numPresets + 1u);

    for (const auto& preset : presets)
    {
        SCOPED_TRACE (preset.name);
        const auto host = product.open ({ preset.name });

        for (const auto& [id, value] : preset.values)
        {
            const auto& range = host->parameter (id).getNormalisableRange();
            EXPECT_TRUE (range.start <= value && value <= range.end) << id;
        }

        // The tolerance is a hundred-thousandth of each parameter's range, so a range of 0 to 100
        // allows 0.001.
        expectSameValues (*host, preset.values);

        const auto levelDb = rmsDb (host->play (noise (-18.0, samplesIn (0.25))));
        EXPECT_GT (levelDb, -60.0);
        EXPECT_LT (levelDb, 6.0);
    }
}

TEST_P (EveryProduct, AcceptsExactlyItsBusLayoutsAndSoundsInEach)
{
    const auto host = product.open (product.busy);

    for (const int inputs : { 1, 2, 6 })
        for (const int outputs : { 1, 2, 6 })
            for (const int sidechain : { 0, 1, 2, 6 })
            {
                SCOPED_TRACE (testing::Message() << inputs << " in, " << outputs << " out, " << sidechain << " key");
                const test::Setup setup { .inputs = inputs, .outputs = outputs, .sidechain = sidechain };

                // The output must be mono or stereo, and the input must match it or be mono where
                // the product may widen it. So 6 in, 6 out is refused although the counts match,
                // and so is 2 in, 1 out.
                const auto mainFits =
                    outputs <= 2 && (inputs == outputs || (inputs == 1 && product.allowsMonoToStereo));
                const auto keyFits = sidechain == 0 || (product.hasSidechain && sidechain <= 2);

                if (! mainFits || ! keyFits)
                {
                    // The same host goes on to the next layout, so a refusal must also leave it
                    // fit to be prepared again.
                    EXPECT_THROW (host->prepare (setup), std::invalid_argument);
                    continue;
                }

                host->prepare (setup);
                const auto output = host->play (noise (-18.0, 6000), noise (-18.0, 6000, 2));

                // Each channel is measured alone, since one loud channel would hide a silent one
                // in a common level.
                for (int channel = 0; channel < outputs; ++channel)
                    EXPECT_GT (rmsDb (channelOf (output, channel)), -70.0);
            }
}

TEST_P (EveryProduct, SoundsAtEveryRateAndBlockSize)
{
    // The prepared and the fed size differ on purpose: at 44100 Hz the host prepares for 512 but
    // is fed 1300, and at 88200 Hz it prepares for 4096 but is fed 61.
    constexpr struct
    {
        double rate;
        int prepared, fed;
    } cases[] { { 8000.0, 64, 64 },    { 22050.0, 1, 1 },    { 44100.0, 512, 1300 },  { 48000.0, 512, 1 },
                { 88200.0, 4096, 61 }, { 192000.0, 1, 100 }, { 384000.0, 2048, 2048 } };

    // One host goes through all the cases, so anything left over from the previous rate or block
    // size would count against the next.
    const auto host = product.open (product.busy);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.rate << " Hz, prepared for " << c.prepared << ", fed " << c.fed);
        host->prepare ({ .rate = c.rate, .blockSize = c.prepared, .sidechain = keyed().sidechain });

        const auto length = samplesIn (0.15, c.rate);
        const auto output = host->play (noise (-18.0, length), noise (-18.0, length, 2), c.fed);

        // The guard would turn a filter that blows up into a silent block.
        EXPECT_GT (rmsDb (lastOf (output, 64)), -80.0);
        EXPECT_LT (peakDb (output), 24.0);
    }
}

TEST_P (EveryProduct, SoundsTheSameAfterEveryPrepare)
{
    const auto host = product.open (product.busy, keyed());
    const auto input = join (silence (keyed().blockSize), music (samplesIn (0.4))); // The first block may ramp.
    const auto first = host->play (input, input);

    host->prepare (keyed());
    // The residue must lie 80 dB below the first pass. Measuring against that pass keeps the limit
    // independent of how loud the product is.
    EXPECT_LT (rmsDb (difference (host->play (input, input), first)), rmsDb (first) - 80.0);
}

TEST_P (EveryProduct, ProcessingNeitherAllocatesNorLocks)
{
    const auto host = product.open (product.busy, keyed());
    host->bpm = 133.0;

    juce::Random random (5);
    juce::MidiBuffer midi;

    for (int round = 0; round < 24; ++round)
    {
        // One buffer carries the two main channels and the key's, so it has 4 channels with a side
        // chain and 2 without. Its length runs from 1 to 2000 samples.
        auto block = noise (-12.0, 1 + random.nextInt (2000), round, 2 + keyed().sidechain);

        if (round % 6 == 5)
            block.setSample (0, 0, NAN); // The reset is real-time code too.

        // Only processBlock is watched. Making the block, moving the parameters and running the
        // message loop stay outside, where allocating is allowed.
        const auto offences = offencesOf ([&] { host->base().processBlock (block, midi); });
        EXPECT_EQ (offences.heapCalls, 0) << "round " << round;
        EXPECT_EQ (offences.locks, 0) << "round " << round;

        randomise (*host, random);
        runMessageLoop (round % 4 == 0 ? 60 : 0); // Lets whatever a timer prepares reach the audio thread.
    }
}

TEST_P (EveryProduct, RecoversFromNonFiniteInputKeyAndTempo)
{
    const auto input = noise (-18.0, samplesIn (0.75)), key = noise (-18.0, samplesIn (0.75), 2);
    // Plays 0.75 s and measures the last 0.25 s, which leaves half a second for the product to
    // settle.
    const auto settledDb = [&] (Host& host) { return rmsDb (lastOf (host.play (input, key), samplesIn (0.25))); };
    const auto healthyDb = settledDb (*product.open (product.busy, keyed()));

    for (const float poison : { NAN, INFINITY, -INFINITY })
        for (const bool isInKey : { false, true })
        {
            if (isInKey && ! product.hasSidechain)
                continue;

            SCOPED_TRACE (testing::Message() << poison << (isInKey ? " in the key" : " in the input"));
            const auto host = product.open (product.busy, keyed());

            const auto clean = noise (-18.0, 1024, 3);
            auto poisoned = clean;
            poisoned.setSample (0, 300, poison);
            poisoned.setSample (1, 500, poison);

            // The tempo is poisoned in both cases, with the bad samples in the input or in the
            // key, and is cleared again before recovery is measured.
            host->bpm = poison;
            EXPECT_TRUE (isFinite (isInKey ? host->play (clean, poisoned) : host->play (poisoned, clean)));
            host->bpm.reset();

            EXPECT_NEAR (settledDb (*host), healthyDb, 2.0);
            EXPECT_TRUE (std::isfinite (host->base().getTailLengthSeconds()));
        }
}
} // namespace test
