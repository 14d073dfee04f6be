/*
 * Drives the editor as a user would, with pointer, wheel and menu, and reads the outcome from the
 * processor's parameters, its undo history or the pixels drawn. The fixture opens an editor on a
 * rig and watches the parameter gestures, so that a test also fails if it leaves one open. Tests
 * that need the display to follow the parameters call the editor's timer by hand or take a picture
 * of the graph. A second fixture feeds the spectrum analyser directly, without an editor.
 */
#include "plugins/eq/PluginEditor.h"
#include "tests/plugins/eq/Bands.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace eq
{
using namespace test;
using enum EQBandType;

/** The graph is 1040 wide and has 9.25 pixels to the decibel, with 0 dB at 185. */
struct TirraneEditor : testing::Test
{
    // Runs after each test of this fixture, including those that destroy the editor themselves, so
    // a gesture must be closed by the editor's destruction at the latest.
    void TearDown() override { EXPECT_EQ (gestures.numOpen() + gestures.numMismatched, 0); }

    float get (int index, const char* name) const { return rig.get (bandID (index, name)); }

    // The knobs carry the parameter id of the band they edit, so the selected band is recognised
    // by its frequency knob. Exactly one match is asked for, which also catches a duplicate.
    bool showsBand (int index) const
    {
        return std::ranges::count (findAll<tsq::Knob> (*editor), bandID (index, id::freq),
                                   &juce::Component::getComponentID)
               == 1;
    }

    // The order matters: the watcher and the editor are built on the rig's processor, and members
    // are destroyed in reverse, so the rig goes last.
    TirraneRig rig;
    GestureWatcher gestures { rig.processor };
    std::unique_ptr<tsq::EditorBase> editor = openEditor (rig);
    // These references point into the current editor. A test that replaces or resets the editor
    // must not use graph, chips or pointer afterwards.
    EQGraphView& graph = find<EQGraphView> (*editor);
    BandChips& chips = find<BandChips> (*editor);
    Pointer pointer { graph };
};

TEST_F (TirraneEditor, OpensOnTheFirstBandThatIsOn)
{
    for (int i = 0; i < 3; ++i)
        rig.set (band (i, { { id::bypass, 1 } }));

    // With the first three bands off no band is on, and the editor falls back to band 0.
    editor = openEditor (rig);
    EXPECT_TRUE (showsBand (0));

    rig.set (band (6, { { id::bypass, 0 } }));
    editor = openEditor (rig);
    EXPECT_TRUE (showsBand (6));
}

TEST_F (TirraneEditor, TheMouseFavoursTheSelectedPointAndThenThoseThatAreOn)
{
    // Bands 1 and 2 share a point 9.25 pixels above the bypassed band 5. From 3 pixels above band
    // 5, band 1 wins although it is 6.25 away; from 2 pixels, band 5 wins against 7.25. Being
    // bypassed is thus a handicap and not an exclusion, and 15.5 pixels below is out of reach of
    // them all.
    rig.set (band (1, { { id::freq, 1000 }, { id::gain, 1 } }, band (2, { { id::freq, 1000 }, { id::gain, 1 } })));
    const auto bypassed = graph.nodePosition (5);

    EXPECT_EQ (graph.bandAt (bypassed.translated (0.0f, -3.0f)), 1);
    EXPECT_EQ (graph.bandAt (bypassed.translated (0.0f, -2.0f)), 5);
    EXPECT_EQ (graph.bandAt (bypassed.translated (0.0f, 15.5f)), -1);

    // Two points in the same place tie: band 1 won above, and selecting band 2 turns that round.
    graph.onSelect (2);
    EXPECT_EQ (graph.bandAt (graph.nodePosition (1)), 2);
}

TEST_F (TirraneEditor, AClickSelectsAndADragOnABypassedPointSwitchesItOnAndMovesItAsTwoUndoSteps)
{
    auto& history = rig.processor.history;
    const auto node = graph.nodePosition (5);
    // One pixel of movement still counts as a click: it selects the band and begins no gesture.
    pointer.press (node).dragTo (node.translated (1.0f, 0.0f)).release();
    EXPECT_TRUE (showsBand (5) && ! showsBand (0));
    EXPECT_EQ (gestures.numBegun, 0);

    // Half of 1040 pixels is the logarithmic middle of 20 Hz to 20 kHz, sqrt (20 * 20000) = 632.5
    // Hz. The height gives (185 - 129.5) / 9.25 = 6 dB.
    pointer.drag (node, { 520.0f, 129.5f });
    EXPECT_NEAR (get (5, id::freq), 632.5f, 0.1f);
    EXPECT_NEAR (get (5, id::gain), 6.0f, 0.01f);
    EXPECT_EQ (get (5, id::bypass), 0.0f);

    // The first undo takes back the move alone and the second the switching on, so the band is
    // still on in between.
    history.undo();
    EXPECT_LT (graph.nodePosition (5).getDistanceFrom (node), 0.01f);
    EXPECT_EQ (get (5, id::bypass), 0.0f);

    history.undo();
    EXPECT_LT (graph.nodePosition (5).getDistanceFrom (node), 0.01f);
    EXPECT_EQ (get (5, id::bypass), 1.0f);
    EXPECT_FALSE (history.canUndo());

    // Far outside the graph, the values stop at the ends of their ranges.
    pointer.drag (node, { 2000.0f, 900.0f });
    EXPECT_FLOAT_EQ (get (5, id::freq), 20000.0f);
    EXPECT_FLOAT_EQ (get (5, id::gain), -18.0f);
}

TEST_F (TirraneEditor, APassFiltersDragKeepsToItsQThroughTheWheelAndAChangeOfType)
{
    rig.set (band (1, { { id::type, HighPass }, { id::q, 1 } }));
    const auto node = graph.nodePosition (1);

    // For a pass filter, height sets Q instead of gain, and 45 pixels up double it. The wheel
    // multiplies Q by exp (1.2 * delta), here 1.5. From Q 1 the steps therefore give 2, 3 and,
    // after another 45 pixels, 6: the drag continues from the wheel's value and does not jump back
    // to its own.
    pointer.press (node).dragTo (node.translated (0.0f, -45.0f));
    EXPECT_NEAR (get (1, id::q), 2.0f, 0.01f);

    pointer.wheel (node.translated (0.0f, -45.0f), std::log (1.5f) / 1.2f);
    EXPECT_NEAR (get (1, id::q), 3.0f, 0.01f);

    // The type changes under a drag in progress, which must go on editing Q and leave the bell's
    // gain alone. The counter is cleared so that only the rest of the drag is judged, not the
    // values set directly.
    rig.set (band (1, { { id::type, Bell } }));
    gestures.numChangesOutside = 0;
    pointer.dragTo (node.translated (0.0f, -90.0f)).release();

    EXPECT_NEAR (get (1, id::q), 6.0f, 0.01f);
    EXPECT_NEAR (get (1, id::gain), 0.0f, 0.001f);
    // The wheel and the change of type opened no gestures beyond the drag's own two.
    EXPECT_EQ (gestures.numBegun, 2);
    EXPECT_EQ (gestures.numChangesOutside, 0);
}

TEST_F (TirraneEditor, ClosingInTheMiddleOfADragEndsBothGestures)
{
    pointer.press (graph.nodePosition (0)).dragTo ({ 300.0f, 100.0f });
    ASSERT_EQ (gestures.numOpen(), 2);
    // Nothing is released here; TearDown checks that destroying the editor ended both gestures.
    editor.reset();
}

TEST_F (TirraneEditor, TheWheelChangesTheQOfThePointUnderItInOneUndoStepForABurstOrADrag)
{
    // No point is near this position, so the wheel has nothing to change.
    pointer.wheel ({ 500.0f, 20.0f }, 1.0f);
    EXPECT_EQ (gestures.numBegun, 0);

    const auto node = graph.nodePosition (2);
    pointer.wheel (node, 0.5f);
    EXPECT_NEAR (get (2, id::q), 0.7f * std::exp (0.6f), 0.001f);
    pointer.wheel (node, 0.5f).wheel (node, 0.5f);
    const auto flickedQ = get (2, id::q);

    // A wheel turn inside a drag belongs to the drag's undo step. The final height of 60 pixels is
    // worth 60 / 9.25 = 6.5 dB, and a single undo takes back both that gain and the added Q, down
    // to what the earlier burst had left.
    pointer.press (node).dragTo (node.translated (0.0f, -30.0f)).wheel (node, 0.5f);
    pointer.dragTo (node.translated (0.0f, -60.0f)).release();
    EXPECT_GT (get (2, id::q), flickedQ);
    EXPECT_GT (get (2, id::gain), 6.0f);

    auto& history = rig.processor.history;
    history.undo();
    EXPECT_EQ (get (2, id::q), flickedQ);
    EXPECT_EQ (get (2, id::gain), 0.0f);
    EXPECT_LT (graph.nodePosition (2).getDistanceFrom (node), 0.01f);

    history.undo();
    EXPECT_NEAR (get (2, id::q), 0.7f, 0.001f);
    EXPECT_FALSE (history.canUndo());
}

TEST_F (TirraneEditor, ATurnOfTheWheelOnAnotherPointStartsAStepOfItsOwn)
{
    const auto first = graph.nodePosition (1), second = graph.nodePosition (4);
    // The two turns on the first point merge into one step, while the turn on the second must not
    // join them even though it follows at once.
    pointer.wheel (first, 0.5f).wheel (first, 0.5f).wheel (second, 0.5f);
    const auto turnedQ = get (1, id::q);
    ASSERT_GT (turnedQ, 0.7f);

    auto& history = rig.processor.history;
    history.undo();
    EXPECT_NEAR (get (4, id::q), 0.7f, 0.001f);
    EXPECT_EQ (get (1, id::q), turnedQ);

    history.undo();
    EXPECT_NEAR (get (1, id::q), 0.7f, 0.001f);
    EXPECT_FALSE (history.canUndo());
}

TEST_F (TirraneEditor, ADoubleClickStepsAPointsTypeOrTakesTheNearestFreeBand)
{
    // LowPass is the last type, so one step wraps round to Bell. Band 4 gets the same type while
    // it is off, to show that taking a free band also makes it a bell.
    rig.set (band (1, { { id::type, LowPass } }, band (4, { { id::type, LowPass } })));
    pointer.doubleClick (graph.nodePosition (1));
    EXPECT_EQ (rig.processor.bandSettings (1).type, Bell);

    pointer.doubleClick ({ 520.0f, 240.5f });
    const auto added = rig.processor.bandSettings (4);
    EXPECT_TRUE (added.on && added.type == Bell && showsBand (4));
    EXPECT_NEAR (added.freqHz, 632.5f, 0.1f);
    EXPECT_NEAR (added.gainDb, -6.0f, 0.01f);

    // With no free band left, a double click on an empty place must change no value at all.
    for (int i = 0; i < numBands; ++i)
        rig.set (band (i, { { id::bypass, 0 } }));

    const auto before = rig.allValues();
    pointer.doubleClick ({ 800.0f, 30.0f });
    EXPECT_EQ (rig.allValues(), before);
}

TEST_F (TirraneEditor, TheMenuEditsItsBandAndResetLeavesItOn)
{
    // Each choice opens the menu afresh at the point's present position, so it still works once
    // the band has moved. The message loop has to run before the settings are read, because a JUCE
    // menu delivers its result asynchronously.
    const auto choose = [&] (std::initializer_list<const char*> path)
    {
        pointer.press (graph.nodePosition (5), juce::ModifierKeys::rightButtonModifier).release();

        for (const auto* item : path)
            chooseFromMenu (item);

        runMessageLoop (20);
        return rig.processor.bandSettings (5);
    };

    EXPECT_TRUE (choose ({ "Turn on" }).on);
    EXPECT_TRUE (choose ({ "Solo" }).solo);
    EXPECT_TRUE (choose ({ "Dynamic" }).dynamic);
    EXPECT_EQ (choose ({ "Type", "High Shelf" }).type, HighShelf);
    EXPECT_EQ (choose ({ "Channel", "Side" }).target, BandTarget::Side);

    // Moves the band's remaining values off their defaults, so that a value the reset forgets
    // would show up.
    rig.set (band (5, { { id::freq, 5000 },
                        { id::gain, 3 },
                        { id::q, 3 },
                        { id::threshold, -3 },
                        { id::range, 3 },
                        { id::attack, 3 },
                        { id::release, 30 } }));
    choose ({ "Reset band" });

    // The reference is a fresh rig with band 5 on, and all parameters are compared: the reset must
    // restore the band, leave it on and touch nothing else.
    for (const auto& [name, value] : TirraneRig (band (5, { { id::bypass, 0 } })).allValues())
        EXPECT_NEAR (rig.get (name), value, 0.01f) << name;

    EXPECT_FALSE (choose ({ "Turn off" }).on);
}

TEST_F (TirraneEditor, ClosingWithTheMenuAndASubmenuOpenClosesBoth)
{
    pointer.press (graph.nodePosition (5), juce::ModifierKeys::rightButtonModifier).release();
    chooseFromMenu ("Type");
    ASSERT_TRUE (openMenuItems().contains ("High Shelf"));

    editor.reset();
    EXPECT_EQ (openMenuItems().joinIntoString (","), "");
    EXPECT_TRUE (eventually ([] { return juce::Desktop::getInstance().getNumComponents() == 0; }));
}

TEST_F (TirraneEditor, TheSumCurveShowsWhatIsHeardAsTheDynamicsMove)
{
    // On a graph 1040 wide, 1 kHz lies at 1040 * log (50) / log (1000) = 589 pixels.
    const auto sumIsAt = [&] (float db) {
        return pictureOf (graph).getPixelAt (589, juce::roundToInt (184.5f - 9.25f * db)) == juce::Colours::white;
    }; // 1 kHz

    // With no sound yet the curve stands at 12 + 4 = 16 dB. The reading at 0 dB then plays a tone
    // that brings the full 18 dB of reduction, and the curve must follow to -2 dB.
    rig.set (band (1, { { id::freq, 1000 }, { id::gain, 12 }, { id::dynamic, 1 }, { id::range, 18 } }));
    rig.set (band (2, { { id::freq, 1000 }, { id::gain, 4 } }, band (5, { { id::gain, -18 } }))); // The second is off.
    EXPECT_TRUE (sumIsAt (16.0f));

    EXPECT_NEAR (rig.gainDbAt (1000.0, 0.0), -2.0, 0.05);
    EXPECT_TRUE (sumIsAt (-2.0f));
}

TEST_F (TirraneEditor, TheCurvesAreDrawnForTheRateThatTheHostPreparedFor)
{
    rig.set (band (9, { { id::bypass, 0 }, { id::gain, 12 } }));
    rig.prepare ({ .rate = 44100.0 });
    const auto at44k = pictureOf (graph);

    rig.prepare ({ .rate = 96000.0 });
    EXPECT_FALSE (samePicture (pictureOf (graph), at44k));
}

TEST_F (TirraneEditor, ASilentSpectrumDrawsNothingAcrossTheFrequencyLabels)
{
    const auto picture = pictureOf (graph);

    for (int y = 371; y < 388; ++y) // Between the labels of 1 and 2 kHz.
        EXPECT_EQ (picture.getPixelAt (640, y), tsq::themeOf (graph).screen) << y;
}

TEST_F (TirraneEditor, ControlsWithoutEffectAreDisabled)
{
    // Values add up from call to call: the last case names only the type, and its range knob is
    // enabled because dynamic was switched on in the case before.
    const auto enabledAfter = [&] (std::initializer_list<BandValue> values)
    {
        rig.set (band (0, values));
        editor->timerCallback();
        return std::array { find<tsq::Knob> (*editor, "band1_gain").slider.isEnabled(),
                            find<tsq::Toggle> (*editor, "band1_dynamic_enable").isEnabled(),
                            find<tsq::Knob> (*editor, "band1_dynamic_range").slider.isEnabled() };
    };

    EXPECT_EQ (enabledAfter ({}), (std::array { true, true, false }));
    EXPECT_EQ (enabledAfter ({ { id::dynamic, 1 }, { id::type, LowPass } }), (std::array { false, false, false }));
    EXPECT_EQ (enabledAfter ({ { id::type, HighShelf } }), (std::array { true, true, true }));
}

TEST_F (TirraneEditor, TheMeterShowsTheSelectedBandsReductionOnlyWhileItIsOn)
{
    const auto& meter = find<tsq::MeterStrip> (*editor);
    const auto tone = sine (1000.0, 0.0, samplesIn (1.0));

    rig.set (band (0, { { id::freq, 1000 }, { id::dynamic, 1 }, { id::range, 12 } }));
    playWhileTicking (rig, *editor, tone);
    EXPECT_NEAR (meter.getLevel(), 0.5f, 0.01f);

    rig.set (band (0, { { id::bypass, 1 } }));
    playWhileTicking (rig, *editor, tone);
    EXPECT_LT (meter.getLevel(), 0.01f);
}

TEST_F (TirraneEditor, ChipsSelectAndSwitchTheirBand)
{
    // The two positions are one pixel apart, on either side of the border between the chips of
    // bands 4 and 5.
    Pointer (chips).click ({ 522.0f, 10.0f });
    EXPECT_TRUE (showsBand (4));

    for (const float bypass : { 0.0f, 1.0f })
    {
        Pointer (chips).doubleClick ({ 523.0f, 10.0f });
        EXPECT_TRUE (showsBand (5));
        EXPECT_EQ (get (5, id::bypass), bypass);
    }
}

TEST_F (TirraneEditor, ChipsRepaintForTheSmallestChangeTheyShowAndForNoOther)
{
    RepaintWatcher repaints (chips);

    const auto repaintsAfter = [&] (const Values& values)
    {
        rig.set (values);
        editor->timerCallback();
        return ! repaints.take().isEmpty();
    };

    // The two frequencies differ by 0.02 Hz but round to 999 and 1000, so the second call needs a
    // repaint too. Gain and Q do not appear on a chip.
    EXPECT_TRUE (repaintsAfter (band (0, { { id::freq, 999.49 } })));
    EXPECT_TRUE (repaintsAfter (band (0, { { id::freq, 999.51 } })));
    EXPECT_TRUE (repaintsAfter (band (9, { { id::solo, 1 } })));
    EXPECT_FALSE (repaintsAfter (band (0, { { id::gain, 6 }, { id::q, 2 } })));
}

// Plays the tone in pieces of 1600 samples, a thirtieth of a second at 48 kHz, with one analyser
// tick after each. The analyser reads the processor's feed, so the rig is declared first and
// outlives it.
struct TirraneAnalyser : testing::Test
{
    static constexpr int binAt1kHz = 144, binAt8kHz = 221;

    void playTicks (int numTicks, double hz)
    {
        const auto tone = sine (hz, 0.0, numTicks * 1600);

        for (int i = 0; i < numTicks; ++i)
        {
            rig.play (slice (tone, i * 1600, 1600));
            analyser.tick (defaultRate);
        }
    }

    TirraneRig rig { { { id::outputGain, -12.0f } } };
    SpectrumAnalyser analyser { rig.processor.analyserFeed };
};

TEST_F (TirraneAnalyser, ReadsInputAndOutputWithATiltAndSinksWhenTheHostStops)
{
    playTicks (20, 996.1); // Both tones lie on a bin of the transform.
    EXPECT_NEAR (analyser.preSpectrum[binAt1kHz], 0.0f, 0.2f);
    EXPECT_NEAR (analyser.postSpectrum[binAt1kHz], -12.0f, 0.2f);
    EXPECT_LT (analyser.preSpectrum[binAt8kHz], -60.0f);

    playTicks (20, 7998.0);
    // The tilt is 3 dB per octave around 1 kHz: 8 kHz is three octaves up, so a full-scale tone
    // reads 9 dB.
    EXPECT_NEAR (analyser.preSpectrum[binAt8kHz], 9.0f, 0.2f);

    // A tick without new audio moves the reading 0.08 of the way down from 9 to -120 dB, which
    // leaves -1.3 dB.
    analyser.tick (defaultRate);
    EXPECT_NEAR (analyser.preSpectrum[binAt8kHz], 9.0f - 0.08f * 129.0f, 0.2f);
}

TEST_F (TirraneAnalyser, SurvivesSamplesThatAreNotFiniteOrHuge)
{
    const auto toneDbAfter = [&] (float poison, int numTicks)
    {
        rig.play (constant (poison, 1));
        playTicks (numTicks, 1020.0); // Whole periods in a tick, so the tone goes on from call to call.
        return analyser.preSpectrum[binAt1kHz + 1];
    };

    const auto cleanDb = toneDbAfter (0.0f, 20);
    EXPECT_NEAR (toneDbAfter (NAN, 3), cleanDb, 0.5f); // While it is still within the window.
    EXPECT_NEAR (toneDbAfter (INFINITY, 3), cleanDb, 0.5f);
    // This sample is finite but enormous, so the reading may rise; it gets 80 ticks to come back.
    EXPECT_NEAR (toneDbAfter (1.0e38f, 80), cleanDb, 0.5f);
}

TEST_F (TirraneAnalyser, StartsFromSilenceWhateverWaitedInTheFeed)
{
    rig.play (noise (-6.0, 20000)); // More than it holds.

    // The queued noise must be dropped and not analysed: a single bin above the floor would fail
    // the comparison.
    SpectrumAnalyser reopened (rig.processor.analyserFeed);
    reopened.tick (defaultRate);
    EXPECT_EQ (std::ranges::max (reopened.preSpectrum), SpectrumAnalyser::floorDb);
}
} // namespace eq
