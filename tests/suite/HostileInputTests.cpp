/*
 * Feeds each product damaged states, damaged preset files and wild automation, and a probe
 * processor damaged zoom files, then checks that parameters, zoom and output are still in order.
 * The random generators have fixed seeds, so a failing round comes back on the next run. Each
 * mutation starts from the healthy bytes, so file damage does not pile up, while in the product
 * tests one host lives through all the rounds and carries its state from one to the next.
 */
#include "shared/processor/StateXml.h"
#include "tests/suite/EveryProduct.h"
#include "tests/support/Mutation.h"
#include "tests/support/Probe.h"

namespace test
{
namespace
{
constexpr int numRounds = 200;

// getValue gives the normalised position, so 0 to 1 holds for each parameter whatever its unit.
// The conditions are written to be true inside the range, so NaN, which fails each comparison,
// fails the test too.
void expectSound (Host& host)
{
    for (const auto* parameter : host.base().getParameters())
        EXPECT_TRUE (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f) << parameter->getName (100);

    const auto zoom = host.base().uiZoom.load();
    EXPECT_TRUE (zoom >= TessaroProcessor::minZoom && zoom <= TessaroProcessor::maxZoom) << zoom;
    EXPECT_TRUE (isFinite (host.play (noise (-18.0, 128))));
    EXPECT_TRUE (std::isfinite (host.base().getTailLengthSeconds()));
}

void overwrite (const juce::File& file, const juce::MemoryBlock& data)
{
    // appendData writes behind what is already there, so the old file has to go first.
    file.deleteFile();
    ASSERT_TRUE (file.create().wasOk() && file.appendData (data.getData(), data.getSize()));
}
} // namespace

TEST_P (EveryProduct, SurvivesMutatedStates)
{
    const auto host = product.open (product.busy);
    const auto editor = openEditor (*host);
    const auto healthy = host->save();
    juce::Random random (21);
    int numRefused = 0;

    for (int round = 0; round < numRounds; ++round)
    {
        SCOPED_TRACE (round);
        auto block = mutated (healthy, random);

        // Three times in four the real payload size is written over bytes 4 to 7 of the 8-byte
        // header: a block of 508 bytes gets 500. Blocks without a payload are left alone.
        if (const auto length = static_cast<int> (block.getSize()) - 8; length > 0 && random.nextInt (4) > 0)
            block.copyFrom (&length, 4, sizeof (length)); // Or most would be refused for their length alone.

        const auto before = host->save();
        host->restore (block);

        // The parser decides which case this is. A block it cannot read must leave the saved state
        // the same, byte for byte.
        if (tsq::stateXml::fromHostBlock (block.getData(), static_cast<int> (block.getSize())) == nullptr)
        {
            ++numRefused;
            EXPECT_TRUE (host->save() == before);
        }

        expectSound (*host);
        editor->timerCallback();

        const auto saved = host->save();
        EXPECT_NE (tsq::stateXml::fromHostBlock (saved.getData(), static_cast<int> (saved.getSize())), nullptr);
    }

    // With 200 rounds this asks for 21 to 179 refusals, so that both the refusing and the
    // accepting path are really exercised.
    EXPECT_GT (numRefused, numRounds / 10);
    EXPECT_LT (numRefused, numRounds * 9 / 10);
}

TEST_P (EveryProduct, SurvivesMutatedPresetFiles)
{
    const auto host = product.open (product.busy);
    auto& presets = host->base().presets;
    presets.saveUserPreset ("Mine");

    const auto file = presets.userFolder.getChildFile ("Mine.xml");
    juce::MemoryBlock healthy;
    ASSERT_TRUE (file.loadFileAsData (healthy));
    juce::Random random (22);

    for (int round = 0; round < numRounds; ++round)
    {
        SCOPED_TRACE (round);
        overwrite (file, mutated (healthy, random));
        // The name is set before the state is saved below. Afterwards either the name has become
        // "Mine", which means the file was loaded, or the state must equal that copy.
        presets.setCurrentName ("Before");

        const auto before = host->save();
        presets.getVisiblePresets();
        presets.loadPreset ("Mine");

        EXPECT_TRUE (presets.getCurrentName() == "Mine" || host->save() == before);
        expectSound (*host);
    }
}

TEST (ZoomFile, MayHoldAnything)
{
    juce::Random random (23);

    for (int round = 0; round < numRounds; ++round)
    {
        SCOPED_TRACE (round);
        // Both texts are 5 bytes long, the size passed below. The second is a number that fits a
        // double but not a float.
        const juce::String healthy (round % 2 == 0 ? "1.250" : "1e308");
        overwrite (TessaroProcessor::getZoomFile(), mutated ({ healthy.toRawUTF8(), 5 }, random));

        // Made after the file is written, so that a new processor starts up with the damaged file
        // in place each round.
        Rig<ProbeProcessor> rig;
        expectSound (rig);
    }
}

TEST_P (EveryProduct, SurvivesRandomAutomationAtRandomBlockSizes)
{
    const auto host = product.open ({}, { .rate = 44100.0, .blockSize = 256, .sidechain = keyed().sidechain });
    const auto editor = openEditor (*host);
    const auto& parameters = host->base().getParameters();
    juce::Random random (24);

    for (int round = 0; round < 2 * numRounds; ++round)
    {
        // Counting down to 0 inclusive gives at least one move: with 20 parameters, 1 to 10.
        // nextInt needs a positive limit, so a product must have at least two parameters.
        for (int moves = random.nextInt (parameters.size() / 2); moves >= 0; --moves)
        {
            // Values run from -0.2 to 1.2 before the limit, so about one move in seven lands on
            // each end: 0.1 gives -0.06, which becomes 0.
            const auto position = juce::jlimit (0.0f, 1.0f, 1.4f * random.nextFloat() - 0.2f); // The ends often.
            parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (position);
        }

        host->bpm = 1.0 + 1200.0 * random.nextDouble();

        // Up to 700 samples, although the host was prepared for 256, so many blocks are longer
        // than announced.
        const auto length = 1 + random.nextInt (700);
        const auto output = host->play (noise (-12.0, length, round), noise (-12.0, length, -round), length);
        ASSERT_TRUE (isFinite (output)) << "round " << round;

        editor->timerCallback();

        if (round % 50 == 0)
        {
            runMessageLoop (60);
            pictureOf (*editor, 0.3f);
        }
    }

    // Nothing is left stuck, silent or ringing up: back at the defaults, the level is that of a new instance.
    const auto fresh = product.open ({}, host->getSetup());
    host->set (fresh->allValues());
    runMessageLoop (120);

    const auto input = noise (-18.0, samplesIn (3.0));
    const auto settledDb = [&] (Host& h) { return rmsDb (lastOf (h.play (input), samplesIn (0.25))); };
    const auto freshDb = settledDb (*fresh);
    constexpr double toleranceDb = 1.5;
    // Up to four more passes of 3 s may follow this one, 15 s in all, before the level has to
    // agree.
    auto levelDb = settledDb (*host);

    // Automatic gain forgets with a time constant of three seconds, so it may need several of them.
    for (int more = 0; more < 4 && std::abs (levelDb - freshDb) > toleranceDb; ++more)
        levelDb = settledDb (*host);

    EXPECT_NEAR (levelDb, freshDb, toleranceDb);
}
} // namespace test
