/*
 * Follows a user's impulse response through the amp processor: from a file, into the saved state
 * and presets, and out to the sound. Loading checks the file, stores its taps with a name, rate
 * and id, and selects the user cabinet. The filter is then rebuilt in the background, so realtime
 * tests poll with eventually, while offline ones expect the result in the first render. Most sound
 * checks use a comb response, whose notch shows which response is playing. The last tests do this
 * with the state held, or with audio, restores and loads running at once.
 */
#include "plugins/amp/PluginProcessor.h"
#include "tests/support/DecimalComma.h"
#include "tests/support/Files.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using namespace amp;
using namespace test;

constexpr auto unreadable = "This file can't be read as an impulse response.";

/** Sixteen mono samples of this width, at 48 kHz. */
juce::File aiffFile (const juce::String& name, short bits)
{
    constexpr int numSamples = 16;
    const auto dataBytes = numSamples * bits / 8;

    juce::MemoryOutputStream out;
    out << "FORM";
    // The form type takes 4 bytes, the COMM chunk 8 + 18 and the SSND header with its two fields 8
    // + 8, which makes 46 before the samples.
    out.writeIntBigEndian (46 + dataBytes);
    out << "AIFFCOMM";
    out.writeIntBigEndian (18);
    out.writeShortBigEndian (1);
    out.writeIntBigEndian (numSamples);
    out.writeShortBigEndian (bits);
    // The length is explicit because the literal contains zero bytes.
    out.write ("\x40\x0e\xbb\x80\0\0\0\0\0\0", 10);
    out << "SSND";
    out.writeIntBigEndian (8 + dataBytes);
    out.writeInt64 (0);
    out.writeRepeatedByte (0x40, static_cast<size_t> (dataBytes));
    return writeFile (name + ".aif", out);
}

/** Two equal taps 12 samples apart: a notch at 2 kHz. */
juce::File combFile (const juce::String& name)
{
    auto audio = impulse (400, 0.5f, 1);
    audio.setSample (0, 12, 0.5f);
    return wavFile (name, audio);
}

class KyrrelUserIR : public testing::Test
{
protected:
    // At 48 kHz, 12 samples are half a period of 2 kHz, where the comb's taps cancel, and a whole
    // period of 4 kHz, where they add. The difference is therefore far below zero once the comb
    // plays, whatever the overall level.
    static double notchDb (Host& host)
    {
        return host.gainDbAt (2000.0, -40.0, 0.1) - host.gainDbAt (4000.0, -40.0, 0.1);
    }

    // The room is off, since its reflections would fill the notch.
    Rig<KyrrelAudioProcessor> rig { { { id::room, 0.0f } } };
    KyrrelAudioProcessor& processor = rig.processor;
};

TEST_F (KyrrelUserIR, KeepsTheFirstChannelFromItsOnsetShortenedFadedAndScaled)
{
    auto audio = join (constant (0.001f, 100), constant (-0.5f, 48000));
    // A louder peak in the second channel: it would shift the onset and the scale if that channel
    // were read.
    audio.setSample (1, 0, 1.0f);
    const auto file = wavFile ("Big box", audio);
    ASSERT_EQ (processor.loadIR (file), "");

    const auto ir = processor.getUserIR();
    EXPECT_EQ (ir.name, "Big box");
    EXPECT_EQ (ir.rate, 48000.0);
    EXPECT_EQ (ir.id.length(), 32);
    EXPECT_EQ (processor.currentIRFile(), file);

    const auto taps = ir.decode().taps;
    // 0.2 s at 48 kHz. The steady part begins at sample 100 and lands in taps[2], so two samples
    // before the onset are kept. Scaling by 1 / 0.5 turns 0.001 into 0.002 and keeps the sign.
    ASSERT_EQ (taps.size(), 9600u);
    EXPECT_FLOAT_EQ (taps[1], 0.002f);
    EXPECT_FLOAT_EQ (taps[2], -1.0f);
    EXPECT_FLOAT_EQ (taps[8400], -1.0f);
    // The last 1200 taps fade in a straight line: 600 remain here, which gives one half, and the
    // final tap has 1 / 1200 left.
    EXPECT_FLOAT_EQ (taps[9000], -0.5f);
    EXPECT_FLOAT_EQ (taps.back(), -1.0f / 1200.0f);
}

TEST_F (KyrrelUserIR, LoadingChoosesItInOneGestureAndGivesANewIdentity)
{
    const GestureWatcher gestures (processor);
    const auto file = aiffFile ("cab", 16);

    ASSERT_EQ (processor.loadIR (file), "");
    EXPECT_EQ (processor.getActiveCab(), userCab);
    const auto firstId = processor.getUserIR().id;

    ASSERT_EQ (processor.loadIR (file), "");
    // The same file again still counts as a new response, but the cabinet is already selected, so
    // no second gesture is begun.
    EXPECT_NE (processor.getUserIR().id, firstId);
    EXPECT_EQ (gestures.numBegun, 1);
    EXPECT_EQ (gestures.numOpen() + gestures.numChangesOutside, 0);
}

TEST_F (KyrrelUserIR, ARefusedFileChangesNothing)
{
    auto poisoned = impulse (100);
    poisoned.setSample (0, 50, NAN);

    // Several cases sit just past a limit: 15 samples where 16 load, and 7999 Hz where 8000 gets
    // as far as the length check. One non-finite sample is enough for a file to be refused as
    // silent.
    const std::pair<juce::File, const char*> cases[] {
        { homeFolder().getChildFile ("missing.wav"), unreadable },
        { wavFile ("short", impulse (15)), unreadable },
        { wavFile ("slow", impulse (100), 7999), unreadable },
        { wavFile ("claims gigabytes", impulse (16, 1.0f, 1), 2'000'000'000, 2'000'000'000), unreadable },
        { wavFile ("thousands of channels", impulse (16, 1.0f, 3000)), unreadable },
        { aiffFile ("huge samples", 32000), unreadable },
        { wavFile ("long", impulse (31 * 8000, 1.0f, 1), 8000), "This file is too long to be a cabinet IR." },
        { wavFile ("faint", impulse (100, 1.0e-7f)), "This file is silent." },
        { wavFile ("poisoned", poisoned), "This file is silent." },
    };

    ASSERT_EQ (processor.loadIR (combFile ("good")), "");
    // Moves away from the user cabinet, so that a refused load which still selected it would show
    // up in the saved state.
    rig.set (id::cab, 1.0f);
    const auto before = rig.save();

    for (const auto& [file, message] : cases)
    {
        EXPECT_EQ (processor.loadIR (file), message) << file.getFileName();
        EXPECT_TRUE (rig.save() == before) << file.getFileName();
    }
}

TEST_F (KyrrelUserIR, AProjectPlaysItWithoutTheFile)
{
    const auto file = combFile ("comb");
    ASSERT_EQ (processor.loadIR (file), "");
    ASSERT_TRUE (file.deleteFile());

    Rig<KyrrelAudioProcessor> reopened;
    // Before the restore there is no notch, so the later one must come from the state.
    EXPECT_GT (notchDb (reopened), -10.0);

    reopened.restore (rig.save());
    EXPECT_TRUE (eventually ([&] { return notchDb (reopened) < -50.0; }));
}

TEST_F (KyrrelUserIR, AProjectKeepsItsRateWhereTheLocaleHasADecimalComma)
{
    ASSERT_EQ (processor.loadIR (wavFile ("comb", impulse (400), 44100)), "");
    Rig<KyrrelAudioProcessor> reopened;
    {
        // Both the save and the restore run under this locale, because the rate is stored as text
        // and has to survive being written and read.
        const DecimalComma comma;
        reopened.restore (rig.save());
    }

    EXPECT_EQ (reopened.processor.getUserIR().rate, 44100.0);
}

TEST_F (KyrrelUserIR, AProjectKeepsItWhateverItsFoldersAreCalled)
{
    // Far more '=' in its path than a state may have attributes.
    juce::String folders;

    for (int depth = 0; depth < 10; ++depth)
        folders << juce::String::repeatedString ("=", 220) << "/";

    const auto file = combFile (folders + "comb");
    ASSERT_EQ (processor.loadIR (file), "");
    // The name is checked as well, to show that the rest of the state survives the long path.
    processor.presets.setCurrentName ("Mine");

    Rig<KyrrelAudioProcessor> reopened;
    reopened.restore (rig.save());
    EXPECT_EQ (reopened.processor.currentIRFile(), file);
    EXPECT_EQ (reopened.processor.presets.getCurrentName(), "Mine");
}

TEST_F (KyrrelUserIR, ABassAmpWeighsItsLoudnessByTheLows)
{
    // 48 equal taps last 1 ms, which passes lows and dulls highs. When the loudness measure gives
    // lows more weight, this response counts as louder and its whole curve is turned down.
    ASSERT_EQ (processor.loadIR (wavFile ("dark", constant (1.0f, 48))), "");
    const auto forGuitarDb = processor.getCabinet().getCurve().front();

    rig.set (id::model, 4.0f);
    EXPECT_TRUE (eventually ([&] { return processor.getCabinet().getCurve().front() < forGuitarDb - 1.0f; }));
}

TEST_F (KyrrelUserIR, OnlyAPresetThatCarriesOneReplacesIt)
{
    // Saved before any response is loaded, so this preset has none to bring back and must leave
    // the current one alone.
    processor.presets.saveUserPreset ("Without");
    ASSERT_EQ (processor.loadIR (combFile ("first")), "");
    processor.presets.saveUserPreset ("With");
    ASSERT_EQ (processor.loadIR (wavFile ("second", impulse (100), 96000)), "");

    processor.presets.loadPreset ("Without");
    EXPECT_EQ (processor.getUserIR().name, "second");

    processor.presets.loadPreset ("With");
    // Offline, the render itself has to have the restored response ready, so the notch is measured
    // at once with no polling.
    processor.setNonRealtime (true);
    EXPECT_EQ (processor.currentIRFile().getFileName(), "first.wav");
    EXPECT_LT (notchDb (rig), -50.0);
}

TEST_F (KyrrelUserIR, DamagedStoredDataIsMadeHarmless)
{
    const auto restored = [&] (const juce::String& attributes)
    {
        // Writes the state as text, which allows attribute values that a normal save would not
        // produce.
        rig.restore (stateBlockOf ("<Parameters irName='x' " + attributes + "/>"));
        return processor.getUserIR().decode();
    };

    // A rate that is absent, not a number or not finite becomes 48000; a finite one is held
    // between 8000 and 768000.
    for (const auto& [attribute, rate] : { std::pair { "", 48000.0 },
                                           { "irRate='nan'", 48000.0 },
                                           { "irRate='inf'", 48000.0 },
                                           { "irRate='3e299999952316284'", 48000.0 },
                                           { "irRate=''", 48000.0 },
                                           { "irRate='abc'", 48000.0 },
                                           { "irRate='4000'", 8000.0 },
                                           { "irRate='1e6'", 768000.0 } })
        EXPECT_EQ (restored (attribute).rate, rate) << attribute;

    using Taps = std::vector<float>;
    // Data that can't be decoded gives a unit impulse of eight taps, which leaves the sound
    // unfiltered.
    EXPECT_EQ (restored ("irData='not base 64'").taps, (Taps { 1, 0, 0, 0, 0, 0, 0, 0 }));
    // Taps are limited to 4 either way and non-finite ones become 0. The stray character at the
    // end must not cost the taps before it.
    EXPECT_EQ (restored ("irData='" + UserIR::encode ({ 9.5f, -9.5f, NAN, INFINITY, 1, 2, 3, 0.5f, 0 }) + "!'").taps,
               (Taps { 4, -4, 0, 0, 1, 2, 3, 0.5f, 0 }));
    // The length limit applies to stored data too: 0.2 s at 8 kHz is 1600 taps, and one more is
    // let through.
    EXPECT_EQ (restored ("irRate='8000' irData='" + UserIR::encode (Taps (5000)) + "'").taps.size(), 1601u);

    restored ("irPath='relative/cab.wav'");
    EXPECT_EQ (processor.currentIRFile(), juce::File());
}

TEST_F (KyrrelUserIR, ItsFolderIsListedInNaturalOrder)
{
    // Extensions match in either case. The text file, the hidden file and the folder with an audio
    // extension must all be left out, as must the file inside that folder.
    for (const auto* name : { "b.WAV", "a10.flac", "A2.aiff", "notes.txt", ".hidden.wav", "folder.wav/inner.wav" })
        ASSERT_TRUE (homeFolder().getChildFile (name).create());

    juce::StringArray names;

    // The file asked about doesn't exist; its folder is enough. Natural order puts 2 before 10,
    // where plain text order would not.
    for (const auto& file : KyrrelAudioProcessor::filesBeside (homeFolder().getChildFile ("gone.wav")))
        names.add (file.getFileName());

    EXPECT_EQ (names.joinIntoString (" "), "A2.aiff a10.flac b.WAV");
    EXPECT_TRUE (KyrrelAudioProcessor::filesBeside ({}).isEmpty());
}

TEST_F (KyrrelUserIR, TheMessageThreadRunsOnWhileAHostThreadHoldsTheStateAndTheLoaderThenBuildsWhatItRestored)
{
    Rig<KyrrelAudioProcessor> other;
    ASSERT_EQ (other.processor.loadIR (combFile ("comb")), "");

    // The count rises only while the message loop is being served, so twenty ticks prove that the
    // message thread isn't blocked by the held state.
    struct : juce::Timer
    {
        void timerCallback() override { ++count; }
        int count = 0;
    } ticks;

    ticks.startTimer (10);

    // Long enough for the loader to poll several times.
    EXPECT_TRUE (rig.restoreAndHoldTheStateWhile (other.save(), [&]
                                                  { EXPECT_TRUE (eventually ([&] { return ticks.count >= 20; })); }));
    EXPECT_TRUE (
        eventually ([&] { return processor.getCabinet().getCurve() == other.processor.getCabinet().getCurve(); }));
}

TEST_F (KyrrelUserIR, ABounceNeitherWaitsForAHostThreadThatHoldsTheStateNorMissesWhatItRestored)
{
    // The restored state brings its own room setting along, so the room has to be off here as
    // well.
    Rig<KyrrelAudioProcessor> other { { { id::room, 0.0f } } };
    ASSERT_EQ (other.processor.loadIR (combFile ("comb")), "");
    processor.setNonRealtime (true);

    auto heldDb = 0.0;
    // Measured while the other thread still holds the state. Nothing polls here: the first render
    // must already contain the comb.
    EXPECT_TRUE (rig.restoreAndHoldTheStateWhile (other.save(), [&] { heldDb = notchDb (rig); }));
    EXPECT_LT (heldDb, -50.0);
}

TEST_F (KyrrelUserIR, LoadsPresetsAndRestoresOnOtherThreadsWhileAudioRuns)
{
    // The two differ in both name and rate, which lets a mixture of them be recognised.
    const juce::File files[] { wavFile ("flat", impulse (100), 44100), combFile ("comb") };
    const auto withoutIR = rig.save();
    ASSERT_EQ (processor.loadIR (files[0]), "");
    processor.presets.saveUserPreset ("Flat");
    const juce::MemoryBlock states[] { withoutIR, rig.save() };

    {
        // A jthread asks its thread to stop and joins it when destroyed, so both threads are
        // finished at the end of this block, before the last checks.
        const std::jthread audio (
            [&] (std::stop_token stop)
            {
                for (int i = 0; ! stop.stop_requested(); ++i, juce::Thread::sleep (1))
                {
                    // Four blocks in sixteen are offline, so the switch between the two ways of
                    // rendering happens under load too.
                    processor.setNonRealtime (i % 16 > 11);

                    if (i % 40 == 39)
                        rig.prepare ({});

                    EXPECT_LT (peakDb (rig.play (noise (-18.0, 512))), 24.0);
                }
            });

        const std::jthread project (
            [&] (std::stop_token stop)
            {
                for (int i = 0; ! stop.stop_requested(); ++i, juce::Thread::sleep (5))
                {
                    rig.restore (states[i % 2]);
                    rig.save();

                    const auto ir = processor.getUserIR(); // Never parts of two.
                    // Both sides must agree: a response named flat with another rate, or the
                    // reverse, would be a torn read.
                    EXPECT_EQ (ir.name == "flat", ir.rate == 44100.0);
                }
            });

        for (int round = 0; round < 16; ++round)
        {
            EXPECT_EQ (processor.loadIR (files[round % 2]), "");
            runMessageLoop (20);
            processor.presets.loadPreset ("Flat");
            EXPECT_TRUE (std::isfinite (processor.getCabinet().getCurve().front()));
            runMessageLoop (10);
        }
    }

    // The audio thread may have stopped during an offline stretch. Back in realtime, one more load
    // must still reach the sound.
    processor.setNonRealtime (false);
    ASSERT_EQ (processor.loadIR (files[1]), "");
    EXPECT_TRUE (eventually ([&] { return notchDb (rig) < -50.0; }));
}
} // namespace
