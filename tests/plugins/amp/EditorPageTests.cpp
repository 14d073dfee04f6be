/*
 * Drives an open amplifier editor with simulated clicks and timer ticks, and compares what it
 * displays with the processor's parameters. Changes run both ways: a click must arrive in the
 * parameters, and a value set through the rig must appear after a tick or a reopening. The shared
 * fixture supplies a fresh processor and editor for each test and counts the host gestures that
 * clicks begin. In the level capture tests the number of ticks is the clock, so an additional tick
 * anywhere shifts the countdown.
 */
#include "plugins/amp/ui/FaderBank.h"
#include "plugins/amp/ui/IRView.h"
#include "plugins/amp/ui/SpeakerView.h"
#include "plugins/amp/ui/ToneView.h"
#include "shared/ui/MeterStrip.h"
#include "shared/ui/ModeTabs.h"
#include "tests/plugins/amp/EditorRig.h"

namespace test
{
namespace id = amp::id;
using KyrrelPages = AmpEditorRig;

TEST_F (KyrrelPages, EveryParameterHasAControlThatAClickReaches)
{
    // Filled over both pages, because a parameter needs a reachable control on one of them, not on
    // each.
    std::set<juce::String> reached;

    for (const auto* page : { "AMP", "RACK" })
    {
        clickSegment ("view", page);

        for (auto* control : findAll<juce::Component> (*editor))
        {
            if (control->getComponentID().isEmpty() || ! isShown (*control))
                continue;

            // Hit-testing from the editor's root also catches a control that is visible but
            // covered by another component. A child may answer in its place, hence isParentOf.
            auto* hit = editor->getComponentAt (editor->getLocalPoint (control, control->getLocalBounds().getCentre()));
            EXPECT_TRUE (hit == control || control->isParentOf (hit)) << control->getComponentID();
            reached.insert (control->getComponentID());
        }
    }

    reached.insert (id::geq.begin(), id::geq.end()); // These share the fader bank.

    for (const auto& [paramID, value] : rig.allValues())
        EXPECT_TRUE (reached.contains (paramID)) << paramID;
}

TEST_F (KyrrelPages, ThePageOutlivesTheEditorAndItsSelectorCountsTheUnitsAndClearsTheBrandMark)
{
    EXPECT_TRUE (isShown (get<amp::SpeakerView>()));
    EXPECT_FALSE (isShown (get<amp::FaderBank>()));

    // Must come before the units are switched on: clickSegment needs the exact text, and four
    // active units turn it into "RACK (4)".
    clickSegment ("view", "RACK");
    rig.set ({ { id::geqOn, 1 }, { id::chOn, 1 }, { id::dlOn, 1 }, { id::rvOn, 1 } });
    reopen();

    auto& selector = get<amp::Segments> ("view");
    EXPECT_EQ (selector.getItems()[selector.getSelected()], "RACK (4)");
    EXPECT_TRUE (isShown (get<amp::FaderBank>()));
    EXPECT_FALSE (isShown (get<amp::SpeakerView>()));
    EXPECT_GT (selector.getX(), 23.0f + tsq::textWidth (tsq::semiBoldFont (selector, 31.0f), "KYRRELZelm"));
}

TEST_F (KyrrelPages, YourIRReplacesSpeakerAndMicrophoneEvenIfChosenBehindTheRack)
{
    // withLeft keeps the right edge at 1060, so the tone view is 630 pixels wide beside the IR
    // view and 816 beside the speaker.
    const auto expectIrMode = [this] (bool isIrMode)
    {
        EXPECT_EQ (isShown (get<amp::IRView>()), isIrMode);
        EXPECT_NE (isShown (get<amp::SpeakerView>()), isIrMode);
        EXPECT_NE (isShown (get<tsq::Knob> (id::mic)), isIrMode);
        EXPECT_NE (isShown (get<tsq::Knob> (id::distance)), isIrMode);
        EXPECT_EQ (get<amp::ToneView>().getBounds(),
                   juce::Rectangle (0, 156, 1060, 186).withLeft (isIrMode ? 430 : 244));
    };

    expectIrMode (false);
    clickSegment ("view", "RACK");
    // Chosen while the AMP page is hidden, so the IR view may not appear until that page is back.
    setAndTick ({ { id::cab, 7 } });
    EXPECT_FALSE (isShown (get<amp::IRView>()));

    clickSegment ("view", "AMP");
    expectIrMode (true);

    auto& cabBox = get<juce::ComboBox>();
    // The synchronous notification runs the box's change handler before the call returns, so the
    // parameter is already set when it is read.
    cabBox.setSelectedItemIndex (2, juce::sendNotificationSync);
    tick();
    EXPECT_EQ (cabBox.getText(), "2x12 Chime");
    EXPECT_EQ (rig.get (id::cab), 2);
    expectIrMode (false);

    rig.processor.history.undo();
    EXPECT_EQ (cabBox.getText(), "Your IR");
}

TEST_F (KyrrelPages, EachInstrumentRemembersItsAmplifierAndHasItsAccent)
{
    // Models 0 to 2 are guitar and 3 to 5 bass. "Lead" makes 2 the guitar's model, so the later
    // "Guitar" click returns to 2 although the bass went from 4 to 5 in between; the last "Bass"
    // click finds 5 again.
    constexpr struct
    {
        const char *selector, *segment;
        int model;
    } clicks[] {
        { "instrument", "Guitar", 1 }, { id::model, "Lead", 2 },    { "instrument", "Bass", 4 },
        { id::model, "Tube", 4 },      { id::model, "Grind", 5 },   { "instrument", "Guitar", 2 },
        { id::model, "Clean", 0 },     { "instrument", "Bass", 5 },
    };

    for (const auto& click : clicks)
    {
        SCOPED_TRACE (click.segment);
        // Read before the click, since clicking the segment that is already chosen, such as "Tube"
        // at model 4, must not begin a gesture.
        const auto isChange = juce::roundToInt (rig.get (id::model)) != click.model;
        const auto isBass = click.model >= 3;
        gestures.numBegun = 0;
        clickSegment (click.selector, click.segment);

        EXPECT_EQ (juce::roundToInt (rig.get (id::model)), click.model);
        EXPECT_EQ (gestures.numBegun, isChange ? 1 : 0);
        EXPECT_EQ (get<amp::Segments> ("instrument").getSelected(), isBass ? 1 : 0);
        // The model selector lists the three models of one instrument, so model 5 is its segment 5
        // % 3 = 2.
        EXPECT_EQ (get<amp::Segments> (id::model).getSelected(), click.model % 3);
        EXPECT_EQ (get<tsq::Knob> (id::cleanLows).isEnabled(), isBass);
        EXPECT_EQ (tsq::themeOf (*editor).accent.getARGB(), isBass ? 0xffef7350 : 0xffe9b44a);
    }
}

TEST_F (KyrrelPages, KnobsAreNamedAfterWhatTheyDoForTheChosenType)
{
    const char* driveNames[] { "Drive", "Fuzz", "Distortion" };

    // Ending with 0 means that its names are reached by a change from type 2, not just as a
    // starting state. The first pass checks an update in the open editor, the second a newly built
    // one.
    for (const auto type : { 1, 2, 0 })
        for (const auto isReopened : { false, true })
        {
            setAndTick ({ { id::pedalType, type }, { id::chType, type } });

            if (isReopened)
                reopen();

            EXPECT_EQ (get<tsq::Knob> (id::pedalDrive).name, driveNames[type]);
            EXPECT_EQ (get<tsq::Knob> (id::chVoice).slider.getTitle(), type == 1 ? "Feedback" : "Dark / Bright");
            EXPECT_EQ (get<tsq::Knob> (id::chMix).isEnabled(), type != 2);
        }
}

TEST_F (KyrrelPages, RackKnobsShowTheirEffectAndCannotBeTypedInto)
{
    // Values carry over from case to case, so the order matters. "155 ms" is the time knob still
    // at 50 with sync now off, and "6.3 s" is the decay still at 100 under another reverb type.
    const struct
    {
        const char* knob;
        Values values;
        const char* text;
    } cases[] {
        { id::chVoice, { { id::chVoice, 50 } }, "Even" },      { id::chVoice, { { id::chVoice, 75 } }, "Bright 50 %" },
        { id::chVoice, { { id::chVoice, 0 } }, "Dark 100 %" }, { id::chVoice, { { id::chType, 1 } }, "0 %" },
        { id::dlTime, { { id::dlTime, 100 } }, "1/2" },        { id::dlTime, { { id::dlTime, 65 } }, "1/4 ." },
        { id::dlTime, { { id::dlTime, 50 } }, "1/4" },         { id::dlTime, { { id::dlSync, 0 } }, "155 ms" },
        { id::dlTime, { { id::dlTime, 100 } }, "1.20 s" },     { id::rvDecay, { { id::rvDecay, 0 } }, "0.5 s" },
        { id::rvDecay, { { id::rvDecay, 100 } }, "2.8 s" },    { id::rvDecay, { { id::rvType, 1 } }, "6.3 s" },
        { id::rvDecay, { { id::rvType, 2 } }, "2.6 s" },
    };

    for (const auto& c : cases)
    {
        setAndTick (c.values);
        auto& label = get<tsq::Knob> (c.knob).valueLabel;

        EXPECT_EQ (label.getText(), c.text);
        EXPECT_FALSE (label.isEditable()) << c.knob;
        EXPECT_EQ (label.getTooltip(), "") << c.knob;
    }
}

TEST_F (KyrrelPages, MetersShowLevelsAndReductionsOnTheirScales)
{
    rig.processor.inputLevel = static_cast<float> (fromDb (-12.0));
    rig.processor.gateGain = static_cast<float> (fromDb (-15.0));
    rig.processor.compReduction = 4.5f;
    rig.processor.outputLevel = static_cast<float> (fromDb (-6.0));
    tick();

    std::vector<int> percents;

    for (const auto* meter : findAll<tsq::MeterStrip> (*editor))
        percents.push_back (juce::roundToInt (100.0f * meter->getLevel()));

    // In the order in which the meters are found. The levels fit a 60 dB scale (1 - 12/60 = 80 %,
    // 1 - 6/60 = 90 %), the reductions 30 dB for the gate (15/30) and 18 dB for the compressor
    // (4.5/18).
    EXPECT_EQ (percents, (std::vector { 80, 50, 25, 90 }));
}

TEST_F (KyrrelPages, NothingIsRepaintedInSilence)
{
    // Lets the displays settle first, so that the watcher sees nothing left over from opening.
    tick (2);
    RepaintWatcher repaints (*editor);
    tick (3);
    EXPECT_TRUE (repaints.take().isEmpty());
}

using KyrrelLevelCapture = AmpEditorRig;

TEST_F (KyrrelLevelCapture, BringsTheHardestNoteToTheMarkInOneUndoStep)
{
    rig.set (id::input, 9.0f); // Must play no part.
    auto& setLevel = button ("Set level");

    click (setLevel);
    playWhileTicking (rig, *editor, sine (200.0, -1.0, samplesIn (0.1)));
    rig.play (sine (200.0, -1.0, 1000));
    click (setLevel); // Forgets both what has been captured and what has been played since.

    // The quieter second half shows that the peak is held: -20 dB counts, not the -40 dB that came
    // last.
    playWhileTicking (rig, *editor, join (sine (200.0, -20.0, samplesIn (0.1)), sine (200.0, -40.0, samplesIn (0.1))));
    EXPECT_EQ (setLevel.getButtonText(), "Play hard 5");

    clickSegment ("view", "RACK");
    // clickSegment has ticked once, so 1 + 142 + 1 = 144 ticks follow the playing. That leaves 6
    // of a 150-tick countdown for its 0.2 seconds.
    tick (142);
    EXPECT_EQ (setLevel.getButtonText(), "Play hard 1");
    EXPECT_EQ (gestures.numBegun, 0);

    tick();
    EXPECT_EQ (setLevel.getButtonText(), "Set level");
    // Brings -20 dB up to -12 dB.
    EXPECT_NEAR (rig.get (id::input), 8.0, 0.01);
    EXPECT_EQ (message(), "");

    rig.processor.history.undo();
    EXPECT_NEAR (rig.get (id::input), 9.0, 0.01);
}

TEST_F (KyrrelLevelCapture, RefusesSilenceAndClippingWithAMessageThatLastsFiveSeconds)
{
    // The refusals come first, as they must find the input gain still at 0. A peak of 0.9 is -0.92
    // dB and needs -11.08 dB to reach -12 dB; 0.002 is -54 dB and would need 42 dB, but the gain
    // ends at 24.
    constexpr struct
    {
        float peak, inputDb;
        const char* message;
    } cases[] {
        { 0.0019f, 0.0f, "No signal heard. Check the track input and try again." },
        { 0.99f, 0.0f, "The recording is clipping. Lower the gain on your interface and try again." },
        { 0.002f, 24.0f, "" },
        { 0.9f, -11.08f, "" },
    };

    for (const auto& c : cases)
    {
        click (button ("Set level"));
        rig.play (impulse (128, c.peak));
        tick (150);
        EXPECT_NEAR (rig.get (id::input), c.inputDb, 0.01) << c.peak;

        // The message is still there 145 ticks after the capture and gone after 150.
        tick (145);
        EXPECT_EQ (message(), c.message);
        tick (5);
        EXPECT_EQ (message(), "");
    }
}
} // namespace test
