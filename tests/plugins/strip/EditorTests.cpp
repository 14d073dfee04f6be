/*
 * Operates the strip's editor as a user would, with drags, wheel turns, typed text and double
 * clicks, and checks both the parameters and the gestures that reach the processor. Control also
 * runs the other way: a test sets a parameter or plays a signal and then reads the components or a
 * rendered picture. The equaliser screen is refreshed by calling the editor's timer callback by
 * hand. The gesture watcher lives through a whole test, so its counts add up unless a test resets
 * them.
 */
#include "plugins/strip/ui/EqScreen.h"
#include "shared/ui/MeterStrip.h"
#include "tests/plugins/strip/Strip.h"
#include "tests/support/User.h"

namespace strip
{
namespace
{
class VelmorinEditor : public testing::Test
{
protected:
    tsq::Knob& knob (const char* paramId) { return find<tsq::Knob> (*editor, paramId); }
    EqScreen& screen() { return find<EqScreen> (*editor); }
    // The parameter's position from 0 to 1, not its value in ms or dB.
    float travelOf (const char* paramId) const { return strip.parameter (paramId).getValue(); }

    /** On the screen's 1080 by 170 pixels: three decades across, and 20 dB over 73 pixels. */
    static Pointer::Point at (float hz, float gainDb)
    {
        // A decade takes 1080 / 3 = 360 pixels and a dB takes 73 / 20 = 3.65. So 200 Hz at -9 dB
        // lies at x = 360 and y = 85 + 32.85 = 117.85.
        return { 360.0f * std::log10 (hz / 20.0f), 85.0f - 3.65f * gainDb };
    }

    bool isOnSumLine (Pointer::Point point)
    {
        // The tick brings the screen up to date with the parameters before it is drawn. A pixel
        // counts as part of the line if it has next to no colour.
        editor->timerCallback();
        return pictureOf (screen()).getPixelAt (juce::roundToInt (point.x), static_cast<int> (point.y)).getSaturation()
               < 0.1f;
    }

    // Members are destroyed in reverse order, so the editor goes first, then the watcher, and last
    // the strip whose processor they use.
    NeutralStrip strip;
    GestureWatcher gestures { strip.processor };
    std::unique_ptr<tsq::EditorBase> editor = openEditor (strip);
};
} // namespace

TEST_F (VelmorinEditor, EveryParameterButTheRoutingHasAKnobOrASwitch)
{
    for (const auto& [paramId, value] : strip.allValues())
    {
        if (paramId != id::routingOrder)
        {
            EXPECT_NO_THROW (find<juce::Component> (*editor, paramId)) << paramId;
        }
    }
}

TEST_F (VelmorinEditor, TheRoutingSelectorWorksBothWays)
{
    auto& selector = find<juce::ComboBox> (*editor);
    // The synchronous notification runs the selector's callbacks before this call returns, so the
    // parameter can be read right after it.
    selector.setText ("Highlighter > Dynamics > Purify", juce::sendNotificationSync);
    EXPECT_EQ (strip.get (id::routingOrder), 5.0f);

    strip.set (id::routingOrder, 2.0f);
    EXPECT_EQ (selector.getText(), "Purify > Highlighter > Dynamics");
}

TEST_F (VelmorinEditor, ALinkedDragMirrorsTheOtherTimeInsideAGestureAndInOneUndoStep)
{
    strip.set (id::linkDynamics, on);
    // Setting the link from the test is itself a change outside a gesture and must not count.
    gestures.numChangesOutside = 0;

    // Dragged far past its end, the attack stops at its minimum, and the release mirrors it at its
    // maximum.
    Pointer (knob (id::compAttack).slider).drag ({ 30.0f, 30.0f }, { 30.0f, 400.0f });
    EXPECT_NEAR (strip.get (id::compAttack), 0.1, 1.0e-4);
    EXPECT_NEAR (strip.get (id::compRelease), 1000.0, 0.01);

    Pointer (knob (id::compRelease).slider).drag ({ 30.0f, 30.0f }, { 30.0f, 85.0f });
    // The 55 pixels take the release from a travel of 1 down to 0.75, and the attack goes to 1 -
    // 0.75 = 0.25.
    EXPECT_NEAR (travelOf (id::compRelease), 0.75, 0.001);
    EXPECT_NEAR (travelOf (id::compAttack), 0.25, 0.001);
    EXPECT_EQ (gestures.numChangesOutside + gestures.numMismatched + gestures.numOpen(), 0);

    // A single undo must restore both times, and only to where the first drag left them.
    strip.processor.history.undo();
    EXPECT_NEAR (strip.get (id::compAttack), 0.1, 1.0e-4);
    EXPECT_NEAR (strip.get (id::compRelease), 1000.0, 0.01);

    Pointer (knob (id::compAttack).slider).press ({ 30.0f, 30.0f }).dragTo ({ 30.0f, 0.0f });
    // One gesture belongs to the dragged knob and one to the mirrored parameter. Closing the
    // editor with the button still down has to end both, or the host would go on waiting for them.
    EXPECT_EQ (gestures.numOpen(), 2);
    editor.reset();
    EXPECT_EQ (gestures.numOpen() + gestures.numMismatched, 0);
}

TEST_F (VelmorinEditor, OnlyADragWithTheLinkOnMovesTheOtherTime)
{
    auto& attack = knob (id::compAttack);
    Pointer (attack.slider).drag ({ 30.0f, 30.0f }, { 30.0f, 0.0f });

    strip.set (id::linkDynamics, on);
    strip.set (id::compAttack, 50.0f);
    typeInto (attack, "2 ms");
    Pointer (attack.slider).wheel ({ 30.0f, 30.0f }, 0.5f);

    // The release has to sit still through a drag with the link off and, with it on, through a
    // change by parameter, typed text and the wheel.
    EXPECT_NEAR (strip.get (id::compRelease), 100.0, 0.001);
}

TEST_F (VelmorinEditor, EachMeterShowsItsOwnReadingOnItsOwnScale)
{
    // -30 dB in, 20 dB off by the gate and 20 dB of drive, 6 dB off by the compressor: -12 dB at the output.
    strip.set ({ { id::gateThreshold, -20.0f },
                 { id::gateRange, -40.0f },
                 { id::inputGain, 20.0f },
                 { id::compThreshold, -42.0f },
                 { id::compRatio, 2.0f },
                 { id::outputGain, 24.0f } });

    // Plays until the readings have settled, then opens a new editor, which has no older reading
    // to fall back from. The shares fit spans of 60 dB for the levels, 40 dB for the gate and 24
    // dB for the compressor: -12 dB is 48 / 60 = 80 %, and 6 dB of compression is 6 / 24 = 25 %.
    const auto levels = [this] (double levelDb)
    {
        strip.play (strip.steady (levelDb, 1.5));
        const auto fresh = openEditor (strip);
        std::vector<float> shares;

        for (const auto* meter : findAll<tsq::MeterStrip> (*fresh))
            shares.push_back (std::round (100.0f * meter->getLevel()));

        return shares;
    };

    //                                                   in  out  gate comp limiter
    EXPECT_EQ (levels (-30.0), (std::vector<float> { 50, 80, 50, 25, 0 }));

    strip.set ({ { id::compRatio, 1.0f }, { id::inputGain, 0.0f }, { id::limiterOn, on } });
    // -18.3 dB passes the gate, whose threshold is -20 dB, and 24 dB of output gain makes it 5.7
    // dB. The limiter takes off 6 dB to reach -0.3 dB, half of a 12 dB scale.
    EXPECT_EQ (levels (-18.3).back(), 50.0f);
}

TEST_F (VelmorinEditor, DraggingAPointSetsItsBandWithinItsRangeInOneUndoStep)
{
    Pointer (screen()).drag (at (1500.0f, 0.0f), at (1000.0f, -9.0f));
    EXPECT_NEAR (strip.get (id::nasalFreq), 1000.0, 0.1);
    EXPECT_NEAR (strip.get (id::nasalGain), -9.0, 0.001);

    // The target lies beyond the band on both axes, so the frequency stops at 2500 Hz and the gain
    // at 0 dB.
    Pointer (screen()).drag (at (1000.0f, -9.0f), { 2000.0f, -50.0f });
    EXPECT_NEAR (strip.get (id::nasalFreq), 2500.0, 0.01);
    EXPECT_EQ (strip.get (id::nasalGain), 0.0f);
    EXPECT_EQ (gestures.numChangesOutside + gestures.numMismatched + gestures.numOpen(), 0);

    strip.processor.history.undo();
    EXPECT_NEAR (strip.get (id::nasalFreq), 1000.0, 0.1);
    EXPECT_NEAR (strip.get (id::nasalGain), -9.0, 0.001);

    Pointer (screen()).doubleClick (at (1000.0f, -9.0f));
    EXPECT_NEAR (strip.get (id::nasalFreq), 1500.0, 0.01);
    EXPECT_EQ (strip.get (id::nasalGain), 0.0f);
}

TEST_F (VelmorinEditor, APressTakesTheNearestPointWithinReachAndClosingEndsItsGestures)
{
    // At 16.5 pixels from the point the press is out of reach, so neither it nor the drag may
    // begin a gesture.
    Pointer (screen()).press (at (1500.0f, 0.0f).translated (0.0f, 16.5f)).dragTo ({}).release();
    EXPECT_EQ (gestures.numBegun, 0);

    // Harshness and Presence lie 16 pixels apart.
    Pointer (screen()).press (at (4700.0f, 0.0f)).dragTo (at (4700.0f, 6.0f));
    EXPECT_NEAR (strip.get (id::presenceGain), 6.0, 0.001);
    // A held point keeps two gestures open, since it moves a frequency and a gain together.
    EXPECT_EQ (gestures.numOpen(), 2);

    editor.reset();
    EXPECT_EQ (gestures.numOpen() + gestures.numMismatched, 0);
}

TEST_F (VelmorinEditor, TheSumLineIsTheResponseThatIsHeard)
{
    strip.set ({ { id::boxinessGain, -12.0f }, { id::bodyGain, 6.0f }, { id::weightGain, 9.0f } });

    // The bypasses add up: the second round runs with both on, and the line must follow what is
    // still heard.
    for (const auto* bypass : { id::bypassDynamics, id::bypassPurify })
    {
        strip.set (bypass, on);

        for (const float hz : { 30.0f, 420.0f, 900.0f })
        {
            const auto heardDb = static_cast<float> (strip.gainDbAt (hz));
            EXPECT_TRUE (isOnSumLine (at (hz, heardDb))) << hz << " Hz with " << bypass;
            // An offset of 1 dB is 3.65 pixels, enough to leave the line. This rules out a check
            // that passes on just any pixel.
            EXPECT_FALSE (isOnSumLine (at (hz, heardDb + 1.0f)));
        }
    }
}

TEST_F (VelmorinEditor, TheScreenRepaintsForTheSmallestChangeAndOtherwiseNot)
{
    RepaintWatcher repaints (screen());
    const auto tickRepaints = [&]
    {
        editor->timerCallback();
        return ! repaints.take().isEmpty();
    };

    // The threshold has no part in the equalisers' curve.
    strip.set (id::compThreshold, -30.0f);
    EXPECT_FALSE (tickRepaints());

    // These steps are far below a pixel: 0.01 dB is 0.04 pixels, and 12001 Hz lies 0.013 pixels
    // from 12000 Hz. The second tick finds nothing new and must leave the screen alone.
    for (const auto& change :
         Values { { id::rumbleGain, -0.01f }, { id::airFreq, 12001.0f }, { id::bypassHighlighter, on } })
    {
        strip.set (change.first, change.second);
        EXPECT_TRUE (tickRepaints()) << change.first;
        EXPECT_FALSE (tickRepaints());
    }

    strip.prepare ({ .rate = 96000.0 });
    EXPECT_TRUE (tickRepaints());
}
} // namespace strip
