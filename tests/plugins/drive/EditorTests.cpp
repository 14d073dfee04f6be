/*
 * Drives the editor of the multiband distortion with a simulated pointer and checks the dividers
 * between the bands, the curves, the meters and the type boxes. The divider tests rest on one
 * scale: x = 0 is 20 Hz and a decade is 264 wide, so 150 Hz stands at 231 and 2 kHz at 528. The
 * gesture watcher counts beginnings and ends, since each drag must reach the host as one closed
 * gesture.
 */
#include "plugins/drive/PluginEditor.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace drive
{
using namespace test;

// The order of the members matters. They are destroyed from the last to the first, so the editor
// goes while the watcher and the processor still exist. The screen belongs to the editor and must
// not be used after editor.reset().
struct SorvaneEditor : testing::Test
{
    Rig<SorvaneAudioProcessor> rig;
    GestureWatcher gestures { rig.processor };
    std::unique_ptr<tsq::EditorBase> editor = openEditor (rig);
    BandScreen& screen = find<BandScreen> (*editor);
};

TEST_F (SorvaneEditor, OnlyTheNearestDividerWithinReachIsPicked)
{
    // The first divider stands at 231: 13.5 away it is still picked, 14.5 away it is not, and -1
    // means none.
    constexpr std::pair<float, int> cases[] { { 231.0f, 0 }, { 244.5f, 0 }, { 245.5f, -1 }, { 369.0f, 1 },
                                              { 515.0f, 2 }, { 654.0f, 3 }, { 780.0f, -1 } };

    for (const auto& [x, divider] : cases)
        EXPECT_EQ (screen.nearest (x), divider) << x;

    // Both are within reach of either point below, so the distance decides. The middle between
    // them is 296.1.
    rig.set ({ { id::crossover (0), 250.0f }, { id::crossover (1), 280.0f } }); // At 289.6 and 302.6.
    EXPECT_EQ (screen.nearest (295.0f), 0);
    EXPECT_EQ (screen.nearest (297.0f), 1);
}

TEST_F (SorvaneEditor, DividerLabelsStayWholeAndApartWhereverTheCrossoversStand)
{
    EXPECT_NEAR (screen.labelBounds (2).getCentreX(), 528.0f, 0.1f);

    // Bit i of atTop puts crossover i at the top: 5 is 0101 in binary, so the first and the third.
    // This includes cases where a lower crossover stands above a higher one.
    for (unsigned atTop = 0; atTop < 1u << numCrossovers; ++atTop) // Each at either end of its range.
    {
        for (int i = 0; i < numCrossovers; ++i)
            rig.set (id::crossover (i), (atTop >> i & 1u) != 0 ? 20000.0f : 20.0f);

        auto taken = 0.0f;

        for (int i = 0; i < numCrossovers; ++i)
        {
            const auto label = screen.labelBounds (i);
            EXPECT_GT (label.getX(), taken) << atTop;
            EXPECT_FLOAT_EQ (label.getWidth(), 58.0f) << atTop;
            taken = label.getRight();
        }
    }
}

TEST_F (SorvaneEditor, DraggingADividerIsOneUndoStepAndStopsAtTheEndsOfItsRange)
{
    Pointer pointer (screen);

    // From 150 to 100 Hz is 264 x log10 (1.5) = 46.5 to the left.
    pointer.drag ({ 231.0f, 70.0f }, { 184.5f, 70.0f });
    EXPECT_NEAR (rig.get (id::crossover (0)), 100.0f, 0.1f);
    EXPECT_EQ (gestures.numBegun, 1);

    rig.processor.history.undo();
    EXPECT_NEAR (rig.get (id::crossover (0)), 150.0f, 0.01f);

    // 396 would be about 632 Hz, but the first crossover ends at 250 Hz. The drag goes on from
    // there, below the 20 Hz at x = 0.
    pointer.press ({ 231.0f, 70.0f }).dragTo ({ 396.0f, 70.0f });
    EXPECT_FLOAT_EQ (rig.get (id::crossover (0)), 250.0f);
    pointer.dragTo ({ -50.0f, 70.0f }).release();
    EXPECT_FLOAT_EQ (rig.get (id::crossover (0)), 20.0f);

    pointer.doubleClick ({ 3.0f, 70.0f });
    EXPECT_NEAR (rig.get (id::crossover (0)), 150.0f, 0.01f);
    EXPECT_EQ (gestures.numOpen() + gestures.numMismatched, 0);
}

TEST_F (SorvaneEditor, ClosingInTheMiddleOfADividerDragEndsItsGesture)
{
    Pointer (screen).press ({ 528.0f, 70.0f }).dragTo ({ 500.0f, 70.0f });
    // Without an open gesture here, the check after the reset would pass without showing anything.
    ASSERT_EQ (gestures.numOpen(), 1);

    editor.reset();
    EXPECT_EQ (gestures.numOpen(), 0);
}

TEST_F (SorvaneEditor, ACurveRepaintsWhenItsOwnBandChangesInAnyWay)
{
    RepaintWatcher repaints (*findAll<CurveView> (*editor)[1]);

    const auto repaintsAfter = [&] (const Values& values)
    {
        // Discards what earlier steps have repainted, so that the result belongs to these values
        // alone.
        repaints.take();
        rig.set (values);
        editor->timerCallback();
        return ! repaints.take().isEmpty();
    };

    EXPECT_TRUE (repaintsAfter ({ { id::bandDrive (1), 6.2f }, { id::bandMix (1), 80.0f } }));
    EXPECT_TRUE (repaintsAfter ({ { id::bandType (1), 3.0f } }));
    EXPECT_TRUE (repaintsAfter ({ { id::bandBypass (1), 1.0f } }));
    EXPECT_FALSE (repaintsAfter ({ { id::bandDrive (0), 12.0f } }));
}

TEST_F (SorvaneEditor, TheLevelMetersReadInDecibels)
{
    rig.set (id::outputGain, -15.0f);
    rig.play (sine (1000.0, -30.0, 38 * 128));
    editor->timerCallback();

    const auto meters = findAll<tsq::MeterStrip> (*editor);
    // The meters run from -60 to 0 dB: -30 dB is half way. The output is 15 dB lower, and -45 dB
    // is a quarter.
    EXPECT_NEAR (meters[0]->getLevel(), 0.5f, 0.01f);
    EXPECT_NEAR (meters[1]->getLevel(), 0.25f, 0.01f);
}

TEST_F (SorvaneEditor, ATypeBoxShowsAndSetsItsBandsShaper)
{
    auto& box = find<juce::ComboBox> (*editor, id::bandType (3));

    rig.set (id::bandType (3), 5.0f);
    EXPECT_EQ (box.getText(), "Bitcrush");

    // Item ids start at 1, because a juce::ComboBox uses 0 for no selection, so id 2 is the value
    // 1. The synchronous notification makes the parameter change before the next line reads it.
    box.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (rig.get (id::bandType (3)), 1.0f);
    EXPECT_EQ (gestures.numBegun, 1);
}
} // namespace drive
