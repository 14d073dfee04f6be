/*
 * Checks the views that draw or edit sound settings by mouse: microphone, graphic equalizer
 * faders, tone curve and supply display. Pointer presses and drags at fixed pixel positions must
 * give exact parameter values, and undo must take them back in the expected steps. Values set
 * through the rig leave no undo step, so the history holds just what the mouse did. Displays are
 * compared with measured sound, with pictures taken earlier or with the areas they repaint.
 */
#include "plugins/amp/ui/FaderBank.h"
#include "plugins/amp/ui/SpeakerView.h"
#include "plugins/amp/ui/ToneView.h"
#include "tests/plugins/amp/EditorRig.h"

namespace test
{
namespace id = amp::id;

namespace
{
// Mic and distance are both 0 at this point, and micTravel pixels right or down bring the one or
// the other to 100.
constexpr Pointer::Point coneCentre { 107.0f, 93.0f };
constexpr float micTravel = 66.42f;

// The middle of a band's column, for example x = 433 for band 3.
Pointer::Point fader (int band) { return { 111.57f + 107.14f * static_cast<float> (band), 107.0f }; }
} // namespace

using KyrrelViews = AmpEditorRig;

TEST_F (KyrrelViews, DraggingTheMicrophoneMovesBothItsParametersInOneUndoStep)
{
    Pointer pointer (get<amp::SpeakerView>());
    const auto expectAt = [this] (float mic, float distance)
    {
        EXPECT_NEAR (rig.get (id::mic), mic, 0.01f);
        EXPECT_NEAR (rig.get (id::distance), distance, 0.01f);
    };

    // 0.75 and 0.5 of the travel give 75 and 50. The drags that follow overshoot on both axes, so
    // the values must stop at 0 and 100.
    pointer.press (coneCentre.translated (0.75f * micTravel, 0.5f * micTravel));
    expectAt (75, 50);
    pointer.dragTo ({ 50.0f, 40.0f });
    expectAt (0, 0);
    pointer.dragTo ({ 900.0f, 900.0f }).release();
    expectAt (100, 100);

    rig.processor.history.undo();
    expectAt (30, 15);

    // A plain press at this point would set about 65 and 86, so finding 30 and 15 shows that the
    // double click restores the defaults.
    pointer.doubleClick ({ 150.0f, 150.0f });
    expectAt (30, 15);
    EXPECT_EQ (gestures.numChangesOutside, 0); // The undo's are gestures too, for the host to record.
}

TEST_F (KyrrelViews, WithoutACabinetThereIsNoMicrophoneToMove)
{
    auto& speaker = get<amp::SpeakerView>();
    // Away from the default of 30, so that a double click that still reset the microphone would be
    // noticed.
    setAndTick ({ { id::mic, 80 } });
    const auto withCabinet = pictureOf (speaker);

    setAndTick ({ { id::cab, 8 } });
    Pointer (speaker).drag (coneCentre, { 200.0f, 180.0f }).doubleClick (coneCentre);

    EXPECT_EQ (gestures.numBegun, 0);
    EXPECT_NEAR (rig.get (id::mic), 80.0f, 0.01f);
    EXPECT_FALSE (samePicture (pictureOf (speaker), withCabinet));
}

TEST_F (KyrrelViews, ClosingTheEditorEndsADragOfMicrophoneOrFader)
{
    // Never released, so both gestures, one for each parameter, are still open when the editor
    // goes.
    Pointer (get<amp::SpeakerView>()).press (coneCentre);
    EXPECT_EQ (gestures.numOpen(), 2);
    reopen();
    EXPECT_EQ (gestures.numOpen(), 0);

    Pointer (get<amp::FaderBank>()).press (fader (3));
    EXPECT_EQ (gestures.numOpen(), 1);
    reopen();
    EXPECT_EQ (gestures.numOpen(), 0);
}

TEST_F (KyrrelViews, AFaderDragMovesItsOwnBandAndSnapsToZeroUnlessItIsFine)
{
    // A plain pixel is worth about 0.141 dB and a fine one a fifth of that. From 1 dB, 5 plain or
    // 25 fine pixels down both lead to 0.29 dB: the plain drag snaps to zero, the fine one stays.
    // The x values include both outer margins and points just inside a column's edge, such as 166,
    // where band 1 begins at about 165.
    constexpr int plain = juce::ModifierKeys::leftButtonModifier, fine = plain | juce::ModifierKeys::commandModifier;
    constexpr struct
    {
        float x;
        int band, keys;
        float pixelsUp, db;
    } cases[] {
        { 5, 0, plain, 10, 2.41f },   { 166, 1, fine, 10, 1.28f },   { 378, 2, plain, -5, 0.0f },
        { 433, 3, fine, -25, 0.29f }, { 540, 4, plain, 900, 12.0f }, { 825, 6, plain, -900, -12.0f },
    };

    for (const auto& c : cases)
    {
        rig.set (id::geq[c.band], 1.0f);
        const auto before = rig.allValues();

        // Sideways too: the drag must stay with the band that it began on.
        Pointer (get<amp::FaderBank>())
            .press ({ c.x, 60.0f }, c.keys)
            .dragTo ({ 650.0f, 20.0f })
            .dragTo ({ 650.0f, 60.0f - c.pixelsUp })
            .release();
        EXPECT_NEAR (rig.get (id::geq[c.band]), c.db, 0.01f) << "band " << c.band;
        EXPECT_EQ (rig.get (id::geq[5]), 0.0f);

        // The whole drag is one step, and going back must leave the other bands as they were too.
        rig.processor.history.undo();

        for (const auto* band : id::geq)
            EXPECT_NEAR (rig.get (band), before.at (band), 1.0e-4f) << band;
    }
}

TEST_F (KyrrelViews, ADoubleClickZeroesOneBandAndFlatAllOfThemInAStepForEachBandThatMoves)
{
    using Levels = std::array<int, amp::numGeqBands>; // In whole decibels, enough to tell the bands' steps apart.
    const auto levels = [&]
    {
        Levels db;

        for (size_t band = 0; band < db.size(); ++band)
            db[band] = juce::roundToInt (rig.get (id::geq[band]));

        return db;
    };

    // A different level for each band, 1 to 7 dB, shows which band an undo restores.
    for (size_t band = 0; band < id::geq.size(); ++band)
        rig.set (id::geq[band], 1.0f + static_cast<float> (band));

    Pointer (get<amp::FaderBank>()).doubleClick (fader (2));
    EXPECT_EQ (levels(), (Levels { 1, 2, 0, 4, 5, 6, 7 }));

    click (button ("Flat"));
    EXPECT_EQ (levels(), Levels {});

    // The third band was flat already, so the last undo takes back the double click.
    const Levels afterEachUndo[] { { 0, 0, 0, 0, 0, 0, 7 }, { 0, 0, 0, 0, 0, 6, 7 }, { 0, 0, 0, 0, 5, 6, 7 },
                                   { 0, 0, 0, 4, 5, 6, 7 }, { 0, 2, 0, 4, 5, 6, 7 }, { 1, 2, 0, 4, 5, 6, 7 },
                                   { 1, 2, 3, 4, 5, 6, 7 } };

    for (const auto& expected : afterEachUndo)
    {
        rig.processor.history.undo();
        EXPECT_EQ (levels(), expected);
    }

    // Six steps from "Flat" and one from the double click have now been used up.
    EXPECT_FALSE (rig.processor.history.canUndo());
}

TEST_F (KyrrelViews, FadersAreLabelledWithTheInstrumentsBandsOrTheGainUnderTheMouse)
{
    auto& faders = get<amp::FaderBank>();
    const auto labels = [&]
    {
        juce::StringArray texts;

        for (int band = 0; band < amp::numGeqBands; ++band)
            texts.add (faders.labelOf (band));

        return texts.joinIntoString ("|");
    };

    EXPECT_EQ (labels(), "120|240|750|1.3k|2.2k|4k|6.6k");

    rig.set ({ { id::model, 4 }, { id::geq[1], 2.96f } });
    tick (10);
    Pointer pointer (faders);
    pointer.moveTo (fader (1));
    EXPECT_EQ (labels(), "60|+3.0 dB|250|500|1k|2.2k|4.5k");

    // The mouse leaves with the button still down, so the label must keep showing the gain; it
    // returns to the frequency once the button is up and the mouse has left.
    pointer.press (fader (1)).dragTo (fader (1).translated (0.0f, 200.0f)).leave();
    EXPECT_EQ (faders.labelOf (1), "-12.0 dB"); // At once, without a tick.

    pointer.release().leave();
    EXPECT_EQ (faders.labelOf (1), "120");
}

TEST_F (KyrrelViews, TheDrawnCutsAreWhatTheFiltersDoToTheSound)
{
    rig.set ({ { id::model, 3 }, { id::cab, 8 }, { id::room, 0 } });
    constexpr int points[] { 17, 34, 70, 121, 128 }; // From 60 Hz to 5.2 kHz.
    std::map<int, double> uncutDb;

    // Measured before the cuts are switched on. Subtracting it later removes whatever else colours
    // the sound and leaves the cuts alone.
    for (const auto point : points)
        uncutDb[point] = rig.gainDbAt (amp::curveHz (point), -40.0);

    rig.set ({ { id::lowCutOn, 1 }, { id::highCutOn, 1 }, { id::fizz, 100 } });
    // The curve eases towards its target, so it needs time to arrive before it can be compared.
    tick (30);

    auto& view = get<amp::ToneView>();
    EXPECT_EQ (view.getCaption(), "No cabinet");

    for (const auto point : points)
        EXPECT_NEAR (view.shownDbAt (point), rig.gainDbAt (amp::curveHz (point), -40.0) - uncutDb[point], 0.4)
            << amp::curveHz (point) << " Hz";
}

TEST_F (KyrrelViews, TheFirstCurveShowsAtOnceAndLaterOnesEaseIn)
{
    constexpr int point = 140; // 8.4 kHz, where only a horn still speaks.
    auto& view = get<amp::ToneView>();

    // Read without a single tick, since the first curve must not ease in.
    const auto closedDb = view.shownDbAt (point);
    EXPECT_EQ (view.getCaption(), "4x12 Closed");
    EXPECT_LT (closedDb, -15.0f);

    rig.set (id::cab, 5);
    rig.prepare (rig.getSetup()); // Builds the cabinet without the timers, which would tick the editor too.
    tick();
    const auto firstStepDb = view.shownDbAt (point) - closedDb;
    tick (30);
    const auto wholeWayDb = view.shownDbAt (point) - closedDb;

    EXPECT_EQ (view.getCaption(), "4x10 Bass + Horn");
    EXPECT_GT (wholeWayDb, 6.0f);
    // Each tick covers 35 % of what remains, so after one tick 65 % is left and after 31 ticks
    // almost nothing. A change of 10 dB would start with a step of 3.5 dB.
    EXPECT_NEAR (firstStepDb / wholeWayDb, 0.35f, 0.001f);
}

TEST_F (KyrrelViews, TheSupplyDisplayFollowsTheModelInSilence)
{
    setAndTick ({ { id::model, 4 }, { id::cab, 4 } }); // The same theme and cabinet, so nothing else would repaint it.
    tick (30);

    auto& supply = get<amp::SupplyView>();
    const auto withTubes = pictureOf (supply);
    // Created after the picture has been taken, so that it records just what the model change
    // repaints.
    RepaintWatcher repaints (supply);

    setAndTick ({ { id::model, 3 } });
    EXPECT_TRUE (repaints.take().containsRectangle (supply.getLocalBounds()));
    EXPECT_FALSE (samePicture (pictureOf (supply), withTubes));
}
} // namespace test
