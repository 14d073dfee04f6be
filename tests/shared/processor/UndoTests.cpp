/*
 * Puts a probe plug-in's parameters through gestures, automation, saves and restores, and checks
 * what its undo history makes of them. The rig owns the processor and the fixture refers to its
 * history, so a test starts with default values and no steps. Changes come by two paths, a plain
 * set as a host makes it and a gesture as a user does, and undo must take back the second without
 * disturbing the first.
 */
#include "shared/ui/Gesture.h"
#include "tests/support/Heap.h"
#include "tests/support/Probe.h"
#include "tests/support/Rig.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace test
{
class UndoHistory : public testing::Test
{
protected:
    /** What a host's automation and JUCE's timer do between two flushes of the tree. */
    void automate (int flush)
    {
        // The phase runs from 0 to 0.998 and starts again after 500 flushes: flush 1 gives a gain
        // of -11.952 and a tone of 220.
        const auto phase = static_cast<float> (flush % 500) / 500.0f;
        rig.set (probeId::gain, -12.0f + 24.0f * phase);
        rig.set (probeId::tone, 200.0f + 10000.0f * phase);
        std::ignore = rig.processor.apvts.copyState(); // As the tree's timer flushes it.
    }

    Rig<ProbeProcessor> rig;
    tsq::UndoHistory& history = rig.processor.history;
};

TEST_F (UndoHistory, AnHourOfAutomationAndSavesNeitherGrowsNorTouchesIt)
{
    constexpr int flushesPerSecond = 50, flushesPerSave = 36, hourOfFlushes = 3600 * flushesPerSecond;
    constexpr int quarterOfFlushes = hourOfFlushes / 4;

    // Two steps and one undo leave the gain's step to undo and the tone's to redo, so the hour
    // runs over a history with something on both sides.
    tsq::setAsGesture (rig.parameter (probeId::gain), 6.0f);
    tsq::setAsGesture (rig.parameter (probeId::tone), 2000.0f);
    history.undo();

    const auto automateFor = [&] (int numFlushes)
    {
        for (int flush = 0; flush < numFlushes; ++flush)
        {
            automate (flush);

            if (flush % flushesPerSave == 0)
                std::ignore = rig.save();
        }
    };

    // The allocator keeps freed blocks in caches for each size, which count as in use and fill for between ten minutes
    // and an hour, as the program happens to be laid out. The hour is measured once a quarter takes nothing more.
    for (int quarter = 0; quarter < 16; ++quarter)
    {
        const auto warming = heapBytesInUse();
        automateFor (quarterOfFlushes);

        if (heapBytesInUse() - warming < 1024.0)
            break;
    }

    const auto before = heapBytesInUse();
    automateFor (hourOfFlushes);

    EXPECT_LT (heapBytesInUse() - before, 64.0 * 1024.0);
    const auto automatedGain = rig.get (probeId::gain);

    // The last flush left the phase at 0.998, so the tone at 10180. Undoing the redone step must
    // lead to 8000, where its gesture began, and not to that automated value.
    ASSERT_TRUE (history.canRedo());
    history.redo();
    EXPECT_NEAR (rig.get (probeId::tone), 2000.0f, 0.01f);
    EXPECT_EQ (rig.get (probeId::gain), automatedGain);

    history.undo();
    EXPECT_NEAR (rig.get (probeId::tone), 8000.0f, 0.01f);
    history.undo();
    EXPECT_EQ (rig.get (probeId::gain), 0.0f);
    EXPECT_FALSE (history.canUndo());
}

TEST_F (UndoHistory, AGestureUnderAutomationGoesBackToWhereItBeganAndSparesTheRest)
{
    auto& gain = rig.parameter (probeId::gain);
    rig.set (probeId::gain, 3.0f);

    gain.beginChangeGesture();
    rig.set (probeId::gain, 6.0f);
    rig.set (probeId::tone, 500.0f);
    // This takes the gain to -11.952 while its gesture is open. The step still spans 3, where the
    // gesture began, to 9, where it ended.
    automate (1);
    rig.set (probeId::gain, 9.0f);
    gain.endChangeGesture();

    rig.set (probeId::gain, -3.0f);
    const auto automatedTone = rig.get (probeId::tone);

    history.undo();
    EXPECT_EQ (rig.get (probeId::gain), 3.0f);
    EXPECT_EQ (rig.get (probeId::tone), automatedTone);
    EXPECT_FALSE (history.canUndo());

    history.redo();
    EXPECT_EQ (rig.get (probeId::gain), 9.0f);
}

TEST_F (UndoHistory, ChangesOutsideAnyGestureMakeNoStepAndLeaveRedo)
{
    tsq::setAsGesture (rig.parameter (probeId::flip), 1.0f);
    history.undo();

    rig.set ({ { probeId::gain, 4.0f }, { probeId::mode, 2.0f } });
    std::ignore = rig.save();
    tsq::setAsGesture (rig.parameter (probeId::tone), rig.get (probeId::tone)); // A click that changes nothing.

    EXPECT_FALSE (history.canUndo());
    history.redo();
    EXPECT_EQ (rig.get (probeId::flip), 1.0f);

    // The redo above left a step to undo, so the history is not empty here and the restored state
    // has to drop it.
    rig.restore (rig.save());
    EXPECT_FALSE (history.canUndo() || history.canRedo());
}

TEST_F (UndoHistory, AHostThreadsGestureCountsOnlyUnderTheMessageManagersLock)
{
    const auto touchGain = [this] (float db, bool holdingTheLock)
    { EXPECT_TRUE (onAHostThread ([&] { tsq::setAsGesture (rig.parameter (probeId::gain), db); }, holdingTheLock)); };

    tsq::setAsGesture (rig.parameter (probeId::flip), 1.0f);
    history.undo();
    touchGain (6.0f, false); // As a control surface does.
    EXPECT_FALSE (history.canUndo());
    EXPECT_TRUE (history.canRedo());

    touchGain (9.0f, true);
    history.undo();
    EXPECT_EQ (rig.get (probeId::gain), 6.0f);
    EXPECT_FALSE (history.canUndo());
}

TEST_F (UndoHistory, NestedGesturesAreOneStepAndOnlyTheLatestThirtyAreKept)
{
    {
        // The flip's gesture begins and ends inside this one, which closes with the block, so one
        // undo takes back all three parameters.
        tsq::Gesture both;
        both.begin ({ &rig.parameter (probeId::gain), &rig.parameter (probeId::mode) });
        both.set (rig.parameter (probeId::gain), 5.0f);
        tsq::setAsGesture (rig.parameter (probeId::flip), 1.0f);
        both.set (rig.parameter (probeId::mode), 1.0f);
    }

    history.undo();
    EXPECT_EQ (rig.allValues(), Rig<ProbeProcessor>().allValues());

    for (int step = 1; step <= 40; ++step)
        tsq::setAsGesture (rig.parameter (probeId::gain), static_cast<float> (step) / 4.0f);

    // The 40 steps end at 0.25 to 10. With the oldest ten dropped, the last undo leads to where
    // step 11 began, 10 / 4 = 2.5, and not to 0.
    for (int step = 0; step < tsq::UndoHistory::maxSteps; ++step)
        history.undo();

    EXPECT_EQ (rig.get (probeId::gain), 2.5f);
    EXPECT_FALSE (history.canUndo());
}
} // namespace test
