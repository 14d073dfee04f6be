/*
 * Tests the processor as a host sees it: parameters, saved states, presets, input handling,
 * latency, meters and tempo. A rig wraps a processor with its parameter values and, where needed,
 * its layout, rate or block size, and plays audio through it. Sound is mostly judged by the
 * difference between two runs, so these must start from the same state, through either a new rig
 * or a fresh prepare. Meters and tempo are read from the processor after a block has been played.
 */
#include "plugins/amp/PluginProcessor.h"
#include "tests/support/Heap.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace
{
using namespace amp;
using namespace test;
using Amp = Rig<KyrrelAudioProcessor>;

TEST (KyrrelParameters, KeepTheOrderAndVersionsThatHostsRelyOn)
{
    const Amp rig;
    std::map<int, juce::String> idsByVersion;
    int lastVersion = 0;

    for (const auto* any : rig.processor.getParameters())
    {
        // The exchange hands back the previous parameter's version while storing this one's, so
        // the check fails as soon as a version falls along the list.
        EXPECT_GE (any->getVersionHint(), std::exchange (lastVersion, any->getVersionHint()));
        idsByVersion[any->getVersionHint()] << dynamic_cast<const juce::RangedAudioParameter&> (*any).paramID << " ";
    }

    // Identifiers are appended in list order with a space after each, so a parameter inserted,
    // renamed or moved within a version changes its string.
    EXPECT_EQ (idsByVersion[1], "bypass model input gate tight pedal pedal_drive pedal_tone pedal_level gain bass mid "
                                "treble presence depth master sag clean_lows cab mic distance room output ");
    EXPECT_EQ (idsByVersion[2], "low_cut_on low_cut high_cut_on high_cut fizz ");
    EXPECT_EQ (idsByVersion[3], "gate_on gate_release comp_on comp pedal_type ");
    EXPECT_EQ (idsByVersion[4], "geq_on geq1 geq2 geq3 geq4 geq5 geq6 geq7 ch_on ch_rate ch_depth ch_voice ch_mix "
                                "dl_on dl_type dl_sync dl_time dl_repeats dl_duck dl_mix ch_type "
                                "rv_on rv_type rv_decay rv_tone rv_mix ");
}

TEST (KyrrelParameters, ShowAndReadTheirText)
{
    constexpr struct
    {
        const char* id;
        float position;
        const char* text;
    } cases[] { { id::gate, 0.0f, "-90 dB" },      { id::tight, 0.5f, "90 Hz" },   { id::highCut, 0.5f, "6.00 kHz" },
                { id::chRate, 0.5f, "0.90 Hz" },   { id::dlTime, 0.0f, "20 ms" },  { id::dlTime, 0.5f, "155 ms" },
                { id::dlTime, 0.75f, "431 ms" },   { id::dlTime, 1.0f, "1.20 s" }, { id::lowCut, 0.5f, "120 Hz" },
                { id::gateRelease, 0.5f, "60 ms" } };

    const Amp rig;

    for (const auto& c : cases)
    {
        // The echo time runs from 20 ms to 1.2 s by ratio: halfway is 20 x 60^0.5 = 154.9 ms,
        // shown as 155 ms. Reading that rounded text back gives a position of about 0.5001, hence
        // the tolerance.
        EXPECT_EQ (rig.parameter (c.id).getText (c.position, 100), c.text);
        EXPECT_NEAR (rig.parameter (c.id).getValueForText (c.text), c.position, 0.001) << c.text;
    }

    EXPECT_EQ (rig.parameter (id::dlTime).getValueForText ("nonsense"), 0.0f);
}

TEST (KyrrelParameters, EveryOneIsHeard)
{
    // Sync is off because the echo time would otherwise follow the tempo, and at 0 the echo comes
    // after 20 ms, well within the short input.
    Values allOn { { id::model, 4.0f }, { id::gate, -40.0f }, { id::dlSync, 0.0f }, { id::dlTime, 0.0f } };

    // The equaliser's first band is raised along with the switches, since switching a flat
    // equaliser would not be heard.
    for (const auto* unit : { id::gateOn, id::compOn, id::pedal, id::geqOn, id::lowCutOn, id::highCutOn, id::chOn,
                              id::dlOn, id::rvOn, id::geq[0] })
        allOn[unit] = 1.0f;

    Amp rig (allOn);
    // The loud start opens the gate and the quiet rest lies below its -40 dB threshold, so both
    // the threshold and the release time have something to act on.
    const auto input = join (noise (-18.0, samplesIn (0.02)), noise (-60.0, samplesIn (0.13)));
    const auto reference = rig.play (input);

    for (auto* parameter : rig.processor.getParameters())
    {
        const auto before = parameter->getValue();
        // Moves the parameter to the far end of its range, at least half the range away. It is put
        // back afterwards, so each parameter is judged alone.
        parameter->setValueNotifyingHost (before > 0.5f ? 0.0f : 1.0f);
        rig.prepare ({});
        EXPECT_GT (peakDb (difference (rig.play (input), reference)), -90.0) << parameter->getName (100);
        parameter->setValueNotifyingHost (before);
    }

    rig.prepare ({});
    EXPECT_LT (peakDb (difference (rig.play (input), reference)), -90.0) << "a prepare must forget everything";
}

TEST (KyrrelState, GivesAGateFromBeforeItsSwitchTheSameSound)
{
    // Without a gate_on entry, the threshold decides: -40 switches the gate on, -89 switches it
    // off. A restored state then shows -58 for a gate that is off, while a preset keeps its own
    // number. Of repeated entries the last usable one counts, and an explicit gate_on wins over
    // the threshold.
    constexpr struct
    {
        const char* entries;
        float on, restoredDb, presetDb;
    } cases[] {
        { "<PARAM id='gate' value='-40'/>", 1.0f, -40.0f, -40.0f },
        { "<PARAM id='gate' value='-89'/>", 0.0f, -58.0f, -89.0f },
        { "<PARAM id='gate' value='-40'/><param id='gate' value='-90'/>", 0.0f, -58.0f, -90.0f },
        { "", 0.0f, -58.0f, -58.0f },
        { "<PARAM id='gate' value='-40'/><PARAM id='gate' value='1e9999999999'/>", 1.0f, -40.0f, -40.0f },
        { "<PARAM id='gate' value='-40'/><PARAM id='gate_on' value='0'/>", 0.0f, -40.0f, -40.0f },
        { "<PARAM id='gate' value='-90'/><PARAM id='gate_on' value='1'/>", 1.0f, -90.0f, -90.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.entries);
        const auto xml = "<Parameters>" + juce::String (c.entries) + "</Parameters>";

        // Starts from the opposite switch position and another threshold, so a restore that did
        // nothing would fail.
        Amp rig ({ { id::gateOn, 1.0f - c.on }, { id::gate, -25.0f } });
        rig.restore (stateBlockOf (xml));
        EXPECT_EQ (rig.get (id::gateOn), c.on);
        EXPECT_NEAR (rig.get (id::gate), c.restoredDb, 0.001);

        // A restored state must not appear as a step that the user can undo.
        rig.processor.history.beginStep();
        EXPECT_FALSE (rig.processor.history.canUndo());

        const auto file = rig.processor.presets.userFolder.getChildFile ("Old.xml");
        ASSERT_TRUE (file.create() && file.replaceWithText (xml));
        rig.set (id::gateOn, 1.0f - c.on);
        rig.processor.presets.loadPreset ("Old");
        EXPECT_EQ (rig.get (id::gateOn), c.on);
        EXPECT_NEAR (rig.get (id::gate), c.presetDb, 0.001);
    }
}

TEST (KyrrelPresets, AreListedForTheInstrumentInUse)
{
    Amp rig ({ { id::model, 2.0f } });
    auto& presets = rig.processor.presets;

    EXPECT_EQ (presets.getVisiblePresets().size(), 1 + 13);
    EXPECT_TRUE (presets.presetFilter.lists ({}));
    // Model values are fractional here: 2.5 still counts as a guitar and 2.6 as a bass.
    EXPECT_TRUE (presets.presetFilter.lists ({ { id::model, 2.5f } }));
    EXPECT_FALSE (presets.presetFilter.lists ({ { id::model, 2.6f } }));

    rig.set (id::model, 3.0f);
    EXPECT_EQ (presets.getVisiblePresets().joinIntoString (", "),
               "Init, Bass - Studio Clean, Bass - Warm Tube, Bass - Driven Rock, Bass - Metal Grind");

    // The user's too, each time the list is made, whichever model was chosen when it was last made.
    presets.saveUserPreset ("My Bass");
    rig.set (id::model, 2.0f);
    presets.saveUserPreset ("My Guitar");

    for (const auto& [model, mine] : { std::pair { 3.0f, "My Bass" }, { 2.0f, "My Guitar" }, { 4.0f, "My Bass" } })
    {
        rig.set (id::model, model);
        const auto listed = presets.getVisiblePresets();
        // Takes everything from the first user preset to the end of the list, so a second one
        // would show up in the comparison.
        EXPECT_EQ (listed.joinIntoString (", ").fromFirstOccurrenceOf ("My ", true, false), mine) << model;
    }
}

TEST (KyrrelPresets, AListingKeepsLittleMoreOfEachUserPresetThanItsModel)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "A sanitizer's allocator keeps books that the heap's figures do not show.";
#endif
    constexpr int numPresets = 500;
    constexpr double bytesPerPreset = 200.0; // So that 5,000, a folder filled over years, hold under 1 MB.

    Amp rig;
    auto& presets = rig.processor.presets;
    presets.saveUserPreset ("Mine 0");
    const auto text = presets.userFolder.getChildFile ("Mine 0.xml").loadFileAsString();

    for (int i = 1; i < numPresets; ++i)
        ASSERT_TRUE (presets.userFolder.getChildFile ("Mine " + juce::String (i) + ".xml").replaceWithText (text));

    // Taken after the files are written, so the difference is what the listing leaves behind. The
    // returned list itself is gone by the second reading; 500 presets may keep less than 100,000
    // bytes.
    const auto before = heapBytesInUse();
    EXPECT_EQ (presets.getVisiblePresets().size(), 1 + 13 + numPresets);
    EXPECT_LT (heapBytesInUse() - before, numPresets * bytesPerPreset);
}

TEST (KyrrelInput, IsTheChannelsMeanWithoutWhatCannotBeAudio)
{
    const auto signal = noise (-18.0, 2000, 1, 1);
    auto opposed = noise (-18.0, 2000);
    // With opposite channels the mean is zero. At the three spoilt samples the whole mean has to
    // be dropped: clearing just the bad channel would leave half of the other one.
    opposed.copyFrom (1, 0, opposed.getReadPointer (0), 2000, -1.0f);
    opposed.setSample (0, 100, 80.0f);
    opposed.setSample (0, 200, NAN);
    opposed.setSample (1, 300, INFINITY);

    Amp rig;
    EXPECT_EQ (peakOf (difference (rig.play (opposed), Amp().play (silence (2000)))), 0.0);
    EXPECT_EQ (rig.processor.capturePeak + rig.processor.inputLevel, 0.0f);

    EXPECT_EQ (peakOf (difference (Amp ({}, { .inputs = 1 }).play (signal), Amp().play (signal))), 0.0);
}

TEST (KyrrelChain, SoundsTheSameAtAnyBlockSizeAndReportsItsLatency)
{
    const auto input = music (6000);
    const auto expected = Amp().play (input);
    EXPECT_LT (rmsDb (difference (Amp ({}, { .blockSize = 4096 }).play (input, {}, 777), expected)),
               rmsDb (expected) - 90.0);

    for (const auto& [rate, factor] : { std::pair { 44100.0, 8 }, { 60000.0, 4 }, { 96000.0, 4 }, { 192000.0, 2 } })
    {
        auto tone = sine (200.0, 0.0, 2000, rate, 1);
        // Delays the tone by the latency the processor reports, to be compared with what a pass up
        // and down through the oversampler really takes.
        const auto late = delayed (tone, Amp ({}, { .rate = rate }).processor.getLatencySamples());

        Oversampler oversampler;
        oversampler.prepare (rate, 2000);
        EXPECT_EQ (std::ssize (oversampler.up (tone.getReadPointer (0), 2000)), 2000 * factor);
        oversampler.down (tone.getWritePointer (0), 2000);

        // Half a sample late would show.
        EXPECT_LT (peakOf (lastOf (difference (tone, late), 1000)), juce::MathConstants<double>::pi * 200.0 / rate);
    }
}

TEST (KyrrelMeters, CaptureHoldsTheRawPeakWhileTheLevelsDecay)
{
    for (const int blockSize : { 32, 960 })
    {
        Amp rig ({ { id::input, 6.0f }, { id::output, -6.0f } }, { .blockSize = blockSize });
        const auto output = rig.play (sine (1000.0, -12.0, 9600));
        EXPECT_NEAR (toDb (rig.processor.inputLevel), -6.0, 0.1);
        EXPECT_NEAR (toDb (rig.processor.outputLevel), peakDb (lastOf (output, 960)), 2.0);

        rig.play (silence (samplesIn (0.12)));
        // The fall of 8.686 dB is a factor of e, one time constant of 0.12 s, and must be the same
        // for 180 blocks of 32 samples as for 6 of 960.
        EXPECT_NEAR (toDb (rig.processor.inputLevel), -6.0 - 8.686, 0.1);
        // Reads and clears the peak in one step. Unlike the levels it does not decay, so without
        // the clearing the -30 dB below would stay hidden under -12 dB.
        EXPECT_NEAR (toDb (rig.processor.capturePeak.exchange (0.0f)), -12.0, 0.01);

        rig.play (sine (1000.0, -30.0, 960));
        EXPECT_NEAR (toDb (rig.processor.capturePeak), -30.0, 0.01);
    }
}

TEST (KyrrelMeters, ShowSagCompressionAndTheGate)
{
    Amp rig ({ { id::master, 100.0f }, { id::sag, 100.0f }, { id::compOn, 1.0f }, { id::gateOn, 1.0f } });
    rig.play (sine (110.0, -6.0, samplesIn (0.2)));
    EXPECT_LT (rig.processor.supply, 0.97f);
    EXPECT_GT (rig.processor.compReduction, 3.0f);
    EXPECT_GT (rig.processor.gateGain, 0.99f);

    rig.play (silence (samplesIn (0.6)));
    EXPECT_LT (rig.processor.gateGain, 0.1f);
}

TEST (KyrrelMeters, AnOverflowStaysNeitherInThemNorInTheSound)
{
    Amp rig ({ { id::lowCutOn, 1.0f } });
    const auto input = noise (-18.0, samplesIn (0.1));
    const auto healthyDb = rmsDb (rig.play (input));

    // Writes past the parameter's range: 1000 dB is a factor of 10^50, far beyond the largest
    // float.
    rig.processor.apvts.getRawParameterValue (id::output)->store (1000.0f);
    rig.play (input, {}, 1);
    EXPECT_TRUE (std::isfinite (rig.processor.outputLevel));

    rig.processor.apvts.getRawParameterValue (id::output)->store (0.0f);
    rig.play (input);
    EXPECT_NEAR (rmsDb (rig.play (input)), healthyDb, 1.0);
}

TEST (KyrrelTempo, SetsTheEchoAndTheTailAndKeepsTheLastUsableValue)
{
    Amp rig ({ { id::dlTime, 65.0f }, { id::dlRepeats, 0.0f } });
    EXPECT_EQ (rig.processor.getTailLengthSeconds(), 0.5);
    rig.set (id::dlOn, 1.0f);

    // The echo lasts a dotted quarter, 90,000 / bpm milliseconds: 750 at the initial 120 bpm and
    // 1000 at 90. NaN, infinity or no tempo keep the last value. The extremes are held at 20 and
    // 999 bpm, which gives 4500 and 90.09 ms.
    const std::pair<std::optional<double>, double> steps[] {
        { std::nullopt, 750.0 },  { 90.0, 1000.0 }, { NAN, 1000.0 },   { INFINITY, 1000.0 },
        { std::nullopt, 1000.0 }, { 1.0, 4500.0 },  { 5000.0, 90.09 },
    };

    for (const auto& [bpm, dottedQuarterMs] : steps)
    {
        rig.bpm = bpm;
        // The tempo is taken up while a block is processed, so a few samples must be played before
        // reading the result.
        rig.play (silence (16));
        EXPECT_NEAR (rig.processor.getFx().echo.timeMs, dottedQuarterMs, 0.01);
        EXPECT_NEAR (rig.processor.getTailLengthSeconds(), 0.5 + dottedQuarterMs / 1000.0, 0.001);
    }

    rig.set ({ { id::dlSync, 0.0f }, { id::dlTime, 50.0f } });
    EXPECT_NEAR (rig.processor.getFx().echo.timeMs, 154.9, 0.05);
}
} // namespace
