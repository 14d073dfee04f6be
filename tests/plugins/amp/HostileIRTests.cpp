/*
 * Feeds damaged impulse responses to the processor, as audio files, host states and preset files,
 * and checks that it goes on playing finite sound. Each round saves the state, applies one mutated
 * input and compares the state again if the input was refused; expectSound then plays noise and
 * runs the editor's timer. The processor is not renewed between rounds, so whatever a round loads
 * stays in use until a later one replaces it.
 */
#include "plugins/amp/PluginProcessor.h"
#include "shared/processor/StateXml.h"
#include "tests/support/Files.h"
#include "tests/support/Mutation.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace
{
using namespace amp;
using namespace test;

constexpr int numRounds = 100;

/** Short, so that most injuries hit a header, and with the markers and notes that audio editors leave. */
juce::MemoryBlock healthyFile (juce::AudioFormat&& format, int bits, int numChannels)
{
    juce::StringPairArray metadata;
    metadata.addMap ({ { "NumCuePoints", "1" },
                       { "Cue0Identifier", "1" },
                       { "NumCueLabels", "1" },
                       { "CueLabel0Identifier", "1" },
                       { "CueLabel0Text", "Onset" },
                       { "NumCueNotes", "1" },
                       { "CueNote0Identifier", "1" },
                       { "CueNote0Text", "On axis" },
                       { "MidiUnityNote", "60" },
                       { juce::WavAudioFormat::riffInfoTitle, "Cabinet" } });

    return encode (format, noise (-18.0, 32, 1, numChannels), bits, metadata);
}

juce::File fileOf (const juce::String& name, const juce::MemoryBlock& data)
{
    // Streaming a MemoryBlock writes its bare bytes with no length in front, so the file holds
    // exactly the given data.
    juce::MemoryOutputStream bytes;
    bytes << data;
    return writeFile (name, bytes);
}

class KyrrelHostileIR : public testing::Test
{
protected:
    /** Offline, so that every response is built and heard at once. */
    KyrrelHostileIR() { processor.setNonRealtime (true); }

    void expectSound()
    {
        EXPECT_TRUE (isFinite (rig.play (noise (-18.0, 128))));
        EXPECT_TRUE (
            std::ranges::all_of (processor.getCabinet().getCurve(), [] (float db) { return std::isfinite (db); }));
        editor->timerCallback();
    }

    Rig<KyrrelAudioProcessor> rig;
    KyrrelAudioProcessor& processor = rig.processor;
    // Declared after the rig it is opened on, and therefore destroyed before it.
    const std::unique_ptr<tsq::EditorBase> editor = openEditor (rig);
    juce::Random random { 31 + GTEST_FLAG_GET (random_seed) }; // Fixed, unless --gtest_random_seed asks for others.
};

TEST_F (KyrrelHostileIR, DamagedMetadataDoesNotKeepAFileFromLoading)
{
    juce::MemoryBlock healthy;
    ASSERT_TRUE (wavFile ("cab", impulse (100)).loadFileAsData (healthy));

    // Each chunk is a four-letter name, a little-endian size and four bytes of content. The sizes
    // promise 64 bytes, the largest unsigned and the largest signed 32-bit number. The first holds
    // zero bytes, so the length of 12 is passed explicitly.
    for (const auto* chunk : { "LIST\x40\0\0\0adtl", "bext\xff\xff\xff\xff....", "smpl\xff\xff\xff\x7f...." })
    {
        auto cutOff = healthy;
        cutOff.append (chunk, 12);
        // Byte 7 is the top byte of the RIFF size, so a 1 there adds 16,777,216 bytes to the
        // promise.
        cutOff[7] = 1; // The header still promises the rest.
        EXPECT_EQ (processor.loadIR (fileOf ("cab.wav", cutOff)), "") << chunk;
    }
}

TEST_F (KyrrelHostileIR, AMutatedFilePlaysOrChangesNothing)
{
    const std::pair<const char*, juce::MemoryBlock> files[] {
        { "integer.wav", healthyFile (juce::WavAudioFormat(), 24, 1) },
        { "float.wav", healthyFile (juce::WavAudioFormat(), 32, 4) },
        { "cab.aiff", healthyFile (juce::AiffAudioFormat(), 16, 2) },
        { "cab.flac", healthyFile (juce::FlacAudioFormat(), 24, 2) },
    };

    for (const auto& [name, healthy] : files)
    {
        ASSERT_EQ (processor.loadIR (fileOf (name, healthy)), "") << name;
        int numRefused = 0;

        for (int round = 0; round < numRounds; ++round)
        {
            SCOPED_TRACE (testing::Message() << name << ", round " << round);
            // Saved anew each round, since an accepted mutation may rightly change the state that
            // the next refusal has to preserve.
            const auto before = rig.save();

            if (processor.loadIR (fileOf (name, mutated (healthy, random))).isNotEmpty())
            {
                ++numRefused;
                EXPECT_TRUE (rig.save() == before);
            }

            expectSound();
        }

        // Both outcomes must occur: with no refusals the damage is too mild to test anything, and
        // with nothing but refusals no damaged response is ever played.
        EXPECT_GT (numRefused, 0) << name;
        EXPECT_LT (numRefused, numRounds) << name;
    }
}

TEST_F (KyrrelHostileIR, MutatedStatesAndPresetsThatCarryOneStayPlayable)
{
    ASSERT_EQ (processor.loadIR (wavFile ("cab", noise (-18.0, 24))), "");
    const auto ir = processor.getUserIR();
    ASSERT_TRUE (processor.presets.userFolder.createDirectory());

    for (int round = 0; round < 2 * numRounds; ++round)
    {
        SCOPED_TRACE (round);

        // Little but the response, so that it takes the injuries; and a new identity, or it would not be rebuilt.
        const auto xml = "<Parameters irName=\"cab\" irRate=\"48000\" irPath=\"" + ir.path + "\" irData=\"" + ir.data
                         + "\" irId=\"" + juce::String (round) + "\"><PARAM id='cab' value='7'/></Parameters>";
        const auto before = rig.save();
        auto isRefused = false;

        if (round % 2 == 0)
        {
            auto block = mutated (stateBlockOf (xml), random);

            // Writes the length of what follows the 8-byte header back into bytes 4 to 7: 992 for
            // a block of 1,000 bytes. A block cut down to its header or less is left alone.
            if (const auto length = static_cast<int> (block.getSize()) - 8; length > 0)
                block.copyFrom (&length, 4, sizeof (length)); // Or most would be refused for their length alone.

            rig.restore (block);
            isRefused = tsq::stateXml::fromHostBlock (block.getData(), static_cast<int> (block.getSize())) == nullptr;
        }
        else
        {
            const auto name = "Mine " + juce::String (round);
            const auto bytes = mutated ({ xml.toRawUTF8(), xml.getNumBytesAsUTF8() }, random);
            const auto file =
                fileOf (processor.presets.userFolder.getChildFile (name + ".xml").getFullPathName(), bytes);

            processor.presets.loadPreset (name);
            // The name is new in each round, so it can be current only if this load succeeded.
            isRefused = processor.presets.getCurrentName() != name;
            file.deleteFile();
        }

        EXPECT_TRUE (! isRefused || rig.save() == before);
        expectSound();
    }
}
} // namespace
