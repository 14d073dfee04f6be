/*
 * Checks the plug-in from the host's side: how audio is split, muted and faded, how state and zoom
 * are saved and restored, and how values become text and back. Most checks drive a probe processor
 * through a rig. The zoom tests share one preference file on disk, so each of them writes it
 * before reading it. Tables pair an input with its expected result.
 */
#include "shared/processor/StateXml.h"
#include "tests/main/RealTimeWatch.h"
#include "tests/support/DecimalComma.h"
#include "tests/support/Files.h"
#include "tests/support/Probe.h"
#include "tests/support/Rig.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace test
{
namespace
{
using ProbeRig = Rig<ProbeProcessor>;

std::unique_ptr<juce::XmlElement> xmlOf (const juce::MemoryBlock& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
}

// An ASSERT that fails here leaves only this helper, not the test that called it, though the
// failure still counts.
void writeZoomFile (const juce::String& text)
{
    ASSERT_TRUE (TessaroProcessor::getZoomFile().create().wasOk());
    ASSERT_TRUE (TessaroProcessor::getZoomFile().replaceWithText (text));
}
} // namespace

TEST (RealTimeWatch, SeesAllocationsAndLocks)
{
    const juce::CriticalSection lock;
    Audio audio;
    juce::String text;

    EXPECT_GT (offencesOf ([&] { audio.setSize (2, 1000); }).heapCalls, 0);
    EXPECT_GT (offencesOf ([&] { text = juce::String (12345); }).heapCalls, 0);
    EXPECT_EQ (offencesOf ([&] { const juce::ScopedLock held (lock); }).locks, 1);
}

TEST (AudioPath, SplitsLongBlocksAndKeepsTheKeyInStep)
{
    // The 1300 samples arrive in one block although 512 were prepared for, so they are processed
    // as 512, 512 and 276. The last piece starts at sample 2 x 512 = 1024, and the key seen there
    // has to be the key's own sample 1024, not its start.
    ProbeRig rig ({}, { .blockSize = 512, .sidechain = 1 });
    const auto input = noise (-12.0, 1300), key = noise (-12.0, 1300, 2);

    EXPECT_EQ (peakOf (difference (rig.play (input, key, 1300), delayed (input, ProbeProcessor::latencySamples))), 0.0);
    EXPECT_EQ (rig.processor.largestBlock, 512);
    EXPECT_EQ (rig.processor.numKeyChannels, 1);
    EXPECT_EQ (rig.processor.keyStart, key.getSample (0, 1024));

    rig.prepare ({ .inputs = 1 });
    const auto widened = rig.play (input);
    EXPECT_EQ (peakOf (difference (channelOf (widened, 0), channelOf (widened, 1))), 0.0);
    EXPECT_EQ (rig.processor.numKeyChannels, 0);
}

TEST (AudioPath, LeavesAudioAloneUntilPrepared)
{
    ProbeProcessor processor;
    auto block = noise (-12.0, 100);
    juce::MidiBuffer midi;

    processor.processBlock (block, midi);
    EXPECT_EQ (peakOf (difference (block, noise (-12.0, 100))), 0.0);
}

TEST (AudioPath, MutesOnlyTheSubBlockThatIsNotFinite)
{
    ProbeRig rig;
    auto input = constant (0.5f, 512);
    // Sample 140 lies in the sub-block from 128 to 255, so that one alone is silenced, while
    // samples 127 and 511 keep their 0.5.
    input.setSample (1, 140, NAN);

    const auto output = rig.play (input, {}, 512);
    EXPECT_EQ (output.getSample (0, 127), 0.5f);
    EXPECT_EQ (peakOf (slice (output, 128, 128)), 0.0);
    EXPECT_EQ (output.getSample (0, 511), 0.5f);
    EXPECT_EQ (rig.processor.numResets, 1);
}

TEST (AudioPath, BypassFadesOverTwentyMillisecondsFromWhereItIs)
{
    // 20 dB turns 0.1 into 1.0, and 20 ms at 44100 Hz are 882 samples. After 441 of them the
    // output is halfway to the dry 0.1, at 0.55. Switched back there, the fade takes 882 samples
    // again from 0.55: halfway is (0.55 + 1.0) / 2 = 0.775, and sample 881 is its last step.
    ProbeRig rig ({ { probeId::gain, 20.0f } }, { .rate = 44100.0 });
    rig.play (constant (0.1f, 100));

    rig.set (probeId::bypass, 1.0f);
    EXPECT_NEAR (rig.play (constant (0.1f, 441)).getSample (0, 440), 0.55f, 1.0e-3f);

    rig.set (probeId::bypass, 0.0f);
    const auto back = rig.play (constant (0.1f, 1000));
    EXPECT_NEAR (back.getSample (0, 440), 0.775f, 1.0e-3f);
    EXPECT_LT (back.getSample (0, 880), back.getSample (0, 881));
    EXPECT_EQ (back.getSample (0, 881), back.getSample (0, 999));
}

TEST (State, IsJucesBinaryXmlWithNameAndZoom)
{
    const auto xml = xmlOf (ProbeRig ({ { probeId::gain, 6.0f } }).save());

    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "Parameters");
    EXPECT_EQ (xml->getStringAttribute ("presetName"), "Init");
    EXPECT_EQ (xml->getDoubleAttribute ("uiZoom"), 1.0);
    EXPECT_EQ (xml->getChildByAttribute ("id", "gain")->getDoubleAttribute ("value"), 6.0);
}

TEST (State, AnUntidyStateIsCleanedMigratedAndSavedComplete)
{
    // Tone, mode and bypass start away from what the state should give, so a parameter that
    // restoring passes over would show.
    ProbeRig rig ({ { probeId::tone, 50.0f }, { probeId::gain, 24.0f }, { probeId::mode, 1.0f } });
    rig.parameter (probeId::bypass).setValueNotifyingHost (0.3f);

    // JUCE's base64 text begins with the size it decodes to, so base64:x claims 2,000,000,000
    // bytes. Gain appears twice, mode has no value, and tone and bypass are absent.
    rig.restore (stateBlockOf ("<parameters uiScale='2' wasFlipped='1' base64:x='2000000000.AAAA'>text"
                               "<param id='gain' value='3'/><Param id='gain' value='900'/><PARAM id='mode'/>"
                               "</parameters>"));

    EXPECT_EQ (rig.parameter (probeId::bypass).getValue(), 0.0f);
    EXPECT_EQ (rig.processor.presets.getCurrentName(), "");

    const auto xml = xmlOf (rig.save());
    EXPECT_EQ (xml->getTagName(), "Parameters");
    EXPECT_EQ (xml->getNumChildElements(), 5);
    EXPECT_FALSE (xml->hasAttribute ("uiScale") || xml->hasAttribute ("base64:x"));

    // Gain is 24 because the later entry wins and its 900 is held to the top of the range. Tone
    // and mode fall back to their defaults, and flip comes from wasFlipped.
    auto saved = PresetManager::valuesFrom (*xml);
    EXPECT_EQ (saved[probeId::gain], 24.0f);
    EXPECT_NEAR (saved[probeId::tone], 8000.0f, 0.01f);
    EXPECT_EQ (saved[probeId::mode], 0.0f);
    EXPECT_EQ (saved[probeId::flip], 1.0f);
}

TEST (State, TextNodesAndBinaryAttributesGoInOnePassHoweverManyAttributesATagHas)
{
    constexpr int numAttributes = 400000; // Reading them by index, each from the head of the list, takes minutes.
    // The binary attributes stand at both ends of the list, and JUCE's parser keeps the repeated
    // name, which strict XML forbids. JUCE holds text as a child element, so a single child left
    // means that the text is gone.
    const auto root =
        juce::parseXML ("<Parameters base64:first='9.AAAA'" + juce::String::repeatedString (" a='1'", numAttributes)
                        + " base64:last='2000000000.AAAA'>text"
                          "<PARAM id='gain' base64:x='1.A' value='2'/></Parameters>");
    ASSERT_NE (root, nullptr);

    tsq::stateXml::dropTextAndBinary (*root);

    EXPECT_EQ (root->getNumAttributes(), numAttributes);
    EXPECT_FALSE (root->hasAttribute ("base64:first") || root->hasAttribute ("base64:last"));
    ASSERT_EQ (root->getNumChildElements(), 1);
    EXPECT_EQ (root->getFirstChildElement()->getNumAttributes(), 2);
    EXPECT_EQ (root->getFirstChildElement()->getStringAttribute ("value"), "2");
}

TEST (Zoom, ComesFromTheFileThenFromTheStateAndStaysInRange)
{
    // Numbers outside 0.6 to 2.0 move to the nearer end, but a negative one counts as unusable and
    // gives 1.0, as do nan, inf, a huge exponent, a decimal comma and trailing letters. A newline
    // at the end is allowed.
    const std::pair<const char*, float> files[] {
        { "1.250", 1.25f }, { "5", 2.0f },    { "0.3", 0.6f }, { "-1", 1.0f },
        { "big", 1.0f },    { "nan", 1.0f },  { "inf", 1.0f }, { "1e9999999999", 1.0f },
        { "1.5\n", 1.5f },  { "1.5x", 1.0f }, { "1,5", 1.0f }
    };

    for (const auto& [text, expected] : files)
    {
        writeZoomFile (text);
        EXPECT_EQ (ProbeProcessor().uiZoom, expected) << text;
    }

    // The same range holds for a state, but an unusable or absent number leaves the zoom from the
    // file, 1.5, not 1.0.
    const std::pair<const char*, float> states[] {
        { "uiZoom='3.5'", 2.0f },  { "uiZoom='0.1'", 0.6f },
        { "uiZoom='nan'", 1.5f },  { "uiZoom='1e9999999999'", 1.5f },
        { "uiZoom='abc'", 1.5f },  { "uiZoom=''", 1.5f },
        { "uiZoom='1,25'", 1.5f }, { "", 1.5f },
    };

    for (const auto& [attribute, expected] : states)
    {
        writeZoomFile ("1.5");
        ProbeRig rig;
        rig.restore (stateBlockOf (juce::String ("<Parameters ") + attribute + "/>"));
        EXPECT_EQ (rig.processor.uiZoom, expected) << attribute;
    }
}

TEST (Zoom, IsWrittenWithAPointWhereTheLocaleHasADecimalComma)
{
    // Formatting that follows the locale would write 1,250 here, with a comma that the reader
    // refuses, as the table above shows for 1,5.
    const DecimalComma comma;
    TessaroProcessor::savePreferredZoom (1.25f);
    EXPECT_EQ (TessaroProcessor::getZoomFile().loadFileAsString(), "1.250");
    EXPECT_EQ (ProbeProcessor().uiZoom, 1.25f);
}

TEST (Zoom, AFailedWriteLeavesTheOldFile)
{
    const auto file = TessaroProcessor::getZoomFile();
    TessaroProcessor::savePreferredZoom (1.25f);
    EXPECT_EQ (file, juce::File ("~/.config/Vornell/ui-zoom.txt"));
    EXPECT_EQ (file.loadFileAsString(), "1.250");

    const auto failWithAFullDisk = [] // A limit on the size of files stands in for one.
    {
        // Only the soft limit drops to 2 bytes, too few for the five of 0.750. The hard limit
        // stays, since a process without privileges could not raise it again.
        rlimit normal {};
        getrlimit (RLIMIT_FSIZE, &normal);
        const rlimit full { 2, normal.rlim_max };
        // A write past the limit raises SIGXFSZ, which would end the process. Ignored, it lets the
        // write fail with an error instead, so this has to precede the limit.
        const auto handler = signal (SIGXFSZ, SIG_IGN);

        setrlimit (RLIMIT_FSIZE, &full);
        TessaroProcessor::savePreferredZoom (0.75f);
        setrlimit (RLIMIT_FSIZE, &normal);
        signal (SIGXFSZ, handler);
    };
    const auto failInAFolderThatKeepsEveryName = [&]
    {
        // In an append-only folder a file can be made but not renamed or deleted. A save through a
        // named temporary would leave it behind, which the count of one file below would show.
        const MarkedFile appendOnly (file.getParentDirectory(), MarkedFile::Mark::appendOnly);
        ASSERT_TRUE (appendOnly.holds());
        TessaroProcessor::savePreferredZoom (0.75f);
    };

    // Only the first element names its type. The inner braces keep the second lambda out of the
    // deduction and turn it into the same std::function.
    for (const auto& failingSave : { std::function<void()> (failWithAFullDisk), { failInAFolderThatKeepsEveryName } })
    {
        failingSave();
        EXPECT_EQ (file.loadFileAsString(), "1.250");
        EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
    }
}

TEST (ValueText, FormatsAtTheThresholds)
{
    // In Hz, rounding comes before the choice of unit: 999.5 rounds to 1000 and so reads 1.00 kHz.
    // A value that rounds to zero loses its sign, as -0.04 dB does. Halves go to the even number,
    // so 12.5 gives 12 and 13.5 gives 14.
    const std::pair<juce::String, const char*> cases[] {
        { tsq::textHz (999.4f), "999 Hz" },    { tsq::textHz (999.5f), "1.00 kHz" },
        { tsq::textHz (9994.0f), "9.99 kHz" }, { tsq::textHz (9995.0f), "10.0 kHz" },
        { tsq::textMs (0.25f), "0.25 ms" },    { tsq::textMs (1.0f), "1.0 ms" },
        { tsq::textMs (9.96f), "10.0 ms" },    { tsq::textMs (999.4f), "999 ms" },
        { tsq::textMs (1000.0f), "1.00 s" },   { tsq::textDb (-0.04f), "0.0 dB" },
        { tsq::textDb (6.0f), "+6.0 dB" },     { tsq::textDb (-12.0f), "-12.0 dB" },
        { tsq::textPct (12.5f), "12 %" },      { tsq::textPct (13.5f), "14 %" },
        { tsq::textRatio (4.0f), "4.0 : 1" },
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (text, expected);
}

TEST (ValueText, ParsesWhatUsersType)
{
    // Seconds become milliseconds, so 1.2 S is 1200, but the s of st or ms does not count as
    // seconds. What is no number, or overflows a float as 1e60 does, gives 0.
    const std::pair<const char*, float> cases[] { { "2k", 2000.0f },
                                                  { " 1,5 kHz", 1500.0f },
                                                  { "1.2 S", 1200.0f },
                                                  { "350 ms", 350.0f },
                                                  { "3 st", 3.0f },
                                                  { "-6 dB", -6.0f },
                                                  { "+4.5", 4.5f },
                                                  { "abc", 0.0f },
                                                  { "nan", 0.0f },
                                                  { "-inf", 0.0f },
                                                  { "1e60", 0.0f },
                                                  { ".5 s", 500.0f },
                                                  { "+1e3 Hz", 1000.0f },
                                                  { "--5", 0.0f },
                                                  { "3e299999952316284", 0.0f },
                                                  { "-1e-99999999999 s", 0.0f } };

    for (const auto& [text, expected] : cases)
        EXPECT_FLOAT_EQ (tsq::parseValue (text), expected) << text;
}

TEST (ParameterHelpers, ASwitchTakesWordsAndWholeNumbers)
{
    const ProbeRig rig;
    // A number counts by its whole part, so 0.9 is off. 4294967296 is 2 to the 32nd, whose lower
    // 32 bits are zero, so cutting it to an int would turn the switch off.
    const std::pair<const char*, float> cases[] { { "On", 1.0f },  { "no", 0.0f },          { "TRUE", 1.0f },
                                                  { "2", 1.0f },   { "0.9", 0.0f },         { "4294967296", 1.0f },
                                                  { "abc", 0.0f }, { "1e9999999999", 0.0f } };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (rig.parameter (probeId::flip).getValueForText (text), expected) << text;
}

TEST (ParameterHelpers, TheCentreSitsAtHalfTravel)
{
    const ProbeRig rig;
    EXPECT_NEAR (rig.parameter (probeId::tone).convertFrom0to1 (0.5f), 1000.0f, 0.01f);
    // A quarter of the travel gives 68, not 500, so the scale is curved. JUCE's skew over 20 to
    // 20000 gives that figure: (980 / 19980) squared, x 19980, + 20 = 68.07.
    EXPECT_NEAR (rig.parameter (probeId::tone).convertFrom0to1 (0.25f), 68.0f, 0.2f);
    EXPECT_EQ (rig.parameter (probeId::gain).convertFrom0to1 (0.25f), -12.0f);
}
} // namespace test
