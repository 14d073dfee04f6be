/*
 * Loads the bundle of each product that is not a probe and holds it against an instance of the
 * linked code. setUp() opens the linked instance, hands its parameter values to the bundle and
 * prepares the bundle with the same setup. Most tests then play one input to both and judge the
 * residue with mismatchDb(). Low limits show that the two agree, and the -30 dB floors show that a
 * key or a tempo really changes the sound.
 */
#include "tests/bundles/HostedBundle.h"

#include <gtest/gtest.h>
#include <thread>

namespace test
{
/** All bundles in one process, as in a project that uses the whole suite. The linked code, which the other tests
    measure, is the reference: the bundles must be that code, with nothing lost on the way through the wrapper. */
class Bundles : public testing::Test
{
protected:
    Bundles()
    {
        for (const auto& product : products())
            if (! product.isProbe)
                bundles.emplace_back (product);

        // Waits until the whole list is loaded, so each bundle is prepared while the others live
        // in the same process.
        for (auto& bundle : bundles)
            EXPECT_TRUE (bundle.prepare ({}));
    }

    /** Sets a bundle up like a freshly opened project, and returns the linked code set up alike. */
    static std::unique_ptr<Host> setUp (HostedBundle& bundle, const Product::Settings& settings,
                                        const test::Setup& setup)
    {
        auto linked = bundle.product.open (settings, setup);
        // The values go in before prepare(), so the bundle starts its run with them in place. The
        // one sample that carries them is still played under the previous setup, so the bundle
        // must have been prepared before.
        bundle.copyParametersFrom (*linked);
        EXPECT_TRUE (bundle.prepare (setup));
        return linked;
    }

    // The level of the difference against that of b: -60 dB is a residue of a thousandth of b, and
    // 0 dB is one as loud as b itself.
    static double mismatchDb (const Audio& a, const Audio& b) { return rmsDb (difference (a, b)) - rmsDb (b); }

    // A list, because each bundle gives its plug-in its own address as the play head and must not
    // move. Removing the first also leaves iterators to the others valid, on which the editor test
    // relies.
    std::list<HostedBundle> bundles;

    // Begins with a silent block: Sorvane fades in over the first of its life, which only some instances have behind
    // them.
    const Audio input = join (silence (test::Setup().blockSize), music (samplesIn (1.0)));
};

TEST_F (Bundles, ReportTheirNamesParametersAndBuses)
{
    std::set<int> ids;

    for (auto& bundle : bundles)
    {
        const auto& product = bundle.product;
        SCOPED_TRACE (product.name);

        EXPECT_EQ (bundle.description.name, product.name);
        EXPECT_EQ (bundle.description.manufacturerName, "Vornell");
        EXPECT_TRUE (ids.insert (bundle.description.uniqueId).second);
        EXPECT_FALSE (bundle.instance->acceptsMidi());

        const auto linked = product.create();
        const auto& parameters = bundle.instance->getParameters();
        // Stops the test if the counts differ, as the loop below indexes the bundle's parameters
        // by the linked ones.
        ASSERT_EQ (parameters.size(), product.numParameters);

        for (const auto* expected : linked->getParameters())
        {
            const auto* hosted = parameters[expected->getParameterIndex()];
            EXPECT_EQ (hosted->getName (100), expected->getName (100));
            EXPECT_EQ (hosted->getCurrentValueAsText(), expected->getCurrentValueAsText());
        }

        EXPECT_EQ (bundle.instance->getBusCount (true), product.hasSidechain ? 2 : 1);
        EXPECT_TRUE (bundle.prepare ({ .inputs = 1, .outputs = 1 }));
        // A refusal can be the right answer: prepare() must return false for a product whose flag
        // is false.
        EXPECT_EQ (bundle.prepare ({ .inputs = 1, .outputs = 2 }), product.allowsMonoToStereo);
        EXPECT_EQ (bundle.prepare ({ .sidechain = 1 }), product.hasSidechain);
    }
}

TEST_F (Bundles, SoundLikeTheLinkedCodeAndHearTheKey)
{
    const auto key = noise (-6.0, input.getNumSamples());

    for (auto& bundle : bundles)
    {
        SCOPED_TRACE (bundle.product.name);
        const test::Setup setup { .sidechain = bundle.product.hasSidechain ? 2 : 0 };

        const auto linked = setUp (bundle, bundle.product.busy, setup);
        const auto keyed = bundle.play (input, key);
        EXPECT_LT (mismatchDb (keyed, linked->play (input, key)), -60.0);

        if (bundle.product.hasSidechain)
        {
            // The same setup again, key bus included, but played without a key. A result within
            // -30 dB of the keyed one would mean that the key went unheard.
            setUp (bundle, bundle.product.busy, setup);
            EXPECT_GT (mismatchDb (bundle.play (input), keyed), -30.0);
        }
    }
}

TEST_F (Bundles, FollowTheHostsTempo)
{
    for (auto& bundle : bundles)
    {
        if (const auto& synced = bundle.product.tempoSynced)
        {
            SCOPED_TRACE (bundle.product.name);
            const auto linked = setUp (bundle, *synced, {});
            bundle.bpm = linked->bpm = 173.0;

            const auto output = bundle.play (input);
            EXPECT_LT (mismatchDb (output, linked->play (input)), -60.0);
            // A fresh linked instance that is not given the 173 bpm must sound different, or the
            // match above would prove nothing about the tempo.
            EXPECT_GT (mismatchDb (output, bundle.product.open (*synced)->play (input)), -30.0);
        }
    }
}

TEST_F (Bundles, TheHostsBypassGivesTheInputAtTheReportedLatency)
{
    for (auto& bundle : bundles)
    {
        SCOPED_TRACE (bundle.product.name);
        const auto linked = setUp (bundle, bundle.product.busy, {});
        const auto latency = linked->base().getLatencySamples();
        EXPECT_EQ (bundle.instance->getLatencySamples(), latency);

        ASSERT_NE (bundle.instance->getBypassParameter(), nullptr);
        bundle.instance->getBypassParameter()->setValue (1.0f);
        // The input is one block and 1.0 s long, so its last 0.9 s leave out the start, where the
        // bypass arrives with the audio. From there on the match has no tolerance.
        EXPECT_EQ (peakOf (lastOf (difference (bundle.play (input), delayed (input, latency)), samplesIn (0.9))), 0.0);
    }
}

TEST_F (Bundles, CarryTheirStateToANewInstance)
{
    for (auto& bundle : bundles)
    {
        SCOPED_TRACE (bundle.product.name);
        setUp (bundle, bundle.product.busy, {});

        juce::MemoryBlock state;
        bundle.instance->getStateInformation (state);

        HostedBundle copy (bundle.product);
        copy.instance->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
        ASSERT_TRUE (copy.prepare ({}));

        for (const auto* parameter : bundle.instance->getParameters())
            EXPECT_NEAR (copy.instance->getParameters()[parameter->getParameterIndex()]->getValue(),
                         parameter->getValue(), 1.0e-5f)
                << parameter->getName (100);

        EXPECT_LT (mismatchDb (copy.play (input), bundle.play (input)), -60.0);
    }
}

TEST_F (Bundles, ShowAllEditorsTogetherAndLeaveOneByOneWhileTheOthersPlay)
{
    for (auto& bundle : bundles)
    {
        const auto& window = bundle.openWindow();
        Host linked (bundle.product.create());
        EXPECT_EQ (window.getLocalBounds(), openEditor (linked)->getLocalBounds()) << bundle.product.name;
    }

    while (! bundles.empty())
    {
        // The thread starts at the second bundle, so the first can be destroyed here meanwhile. At
        // the end of each round the jthread stops and joins, before the next one captures a new
        // range. With one bundle left the range is empty.
        const std::jthread audio (
            [staying = std::next (bundles.begin()), end = bundles.end()] (std::stop_token stop)
            {
                for (const auto block = noise (-18.0, 2048); ! stop.stop_requested(); juce::Thread::sleep (5))
                    for (auto bundle = staying; bundle != end; ++bundle)
                        EXPECT_GT (rmsDb (bundle->play (block)), -60.0) << bundle->product.name;
            });

        runMessageLoop (150);
        bundles.pop_front();
        runMessageLoop (150);
    }
}
} // namespace test
