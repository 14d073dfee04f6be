/*
 * Opens the compressor's editor on a running processor and operates it as a user would, then reads
 * back labels, colours, meter values and pixels. Changes made from the processor's side are shown
 * on a timer tick, so the tests call timerCallback themselves and need no waiting. A member
 * fixture holds the editor and its two time knobs for all of them.
 */
#include "plugins/comp/PluginEditor.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace comp
{
using namespace test;

struct PellackEditor : testing::Test
{
    juce::String times() const { return attack.valueLabel.getText() + ", " + release.valueLabel.getText(); }

    Rig<PellackAudioProcessor> rig;
    // Declared after the rig and before the knobs: the editor needs the processor alive until it
    // is destroyed, and the knobs are references into the editor.
    std::unique_ptr<tsq::EditorBase> editor = openEditor (rig);
    tsq::Knob& attack = find<tsq::Knob> (*editor, id::attack);
    tsq::Knob& release = find<tsq::Knob> (*editor, id::release);
};

TEST_F (PellackEditor, AStyleTabBringsItsThemeAndItsTimesWithoutMovingTheKnobs)
{
    const struct
    {
        float tabX;
        const char* times;
        juce::uint32 accent;
    } styles[] { { 110.0f, "2.7 ms, 126 ms", 0xfff43f5e },
                 { 330.0f, "0.25 ms, 210 ms", 0xff4c9dff },
                 { 550.0f, "11 ms, 346 ms", 0xffc2302b },
                 { 770.0f, "1.7 ms, 866 ms", 0xffe2b45c } };

    for (const auto& style : styles)
    {
        Pointer (find<tsq::ModeTabs> (*editor)).click ({ style.tabX, 19.0f });
        EXPECT_EQ (times(), style.times);
        EXPECT_EQ (tsq::themeOf (attack).accent.getARGB(), style.accent);
    }

    // The same position reads as a different time in each style, so the labels change while the
    // parameter stays.
    EXPECT_FLOAT_EQ (rig.get (id::attack), 35.0f);
    EXPECT_FALSE (attack.valueLabel.isEditable() || release.valueLabel.isEditable());
}

TEST_F (PellackEditor, ALinkedReleaseIsGreyedOutAndFollowsTheAttack)
{
    rig.set (id::linkTime, 1.0f);
    editor->timerCallback();
    EXPECT_FALSE (release.slider.isEnabled());
    EXPECT_EQ (times(), "2.7 ms, 220 ms");

    // The link runs in reverse: the slowest attack, 60 ms, gives the fastest release, 20 ms.
    attack.slider.setValue (100.0, juce::sendNotificationSync);
    EXPECT_EQ (times(), "60 ms, 20 ms");

    rig.set (id::linkTime, 0.0f);
    editor->timerCallback();
    EXPECT_TRUE (release.slider.isEnabled());
    // Back to 126 ms, because the link never touched the release parameter itself.
    EXPECT_EQ (times(), "60 ms, 126 ms");
}

TEST_F (PellackEditor, TheLadderNeverOvershootsButTheNeedleSwingsPastAndSettles)
{
    const auto& meter = find<GrMeter> (*editor);

    // Sets the reduction directly, with no audio to overwrite it, and starts from wherever the
    // previous call left the meter. The scale ends at 24 dB, so 60 must settle there.
    const auto highestOnTheWayTo = [&] (float reductionDb)
    {
        auto highestDb = 0.0f;
        rig.processor.gainReductionDb = reductionDb;

        for (int tick = 0; tick < 40; ++tick)
        {
            editor->timerCallback();
            highestDb = std::max (highestDb, meter.getShownDb());
        }

        EXPECT_NEAR (meter.getShownDb(), std::min (reductionDb, 24.0f), 0.01f);
        return highestDb;
    };

    EXPECT_LE (highestOnTheWayTo (5.0f), 5.0f);

    rig.set (id::style, CompStyle::warm);
    // From 5 to 15 dB, the needle has to pass 16 on its way.
    EXPECT_GT (highestOnTheWayTo (15.0f), 16.0f);
    EXPECT_LE (highestOnTheWayTo (60.0f), 24.0f);
}

TEST_F (PellackEditor, TheHistoryScrollsInFromTheRightAndRestsWhileNothingPlays)
{
    auto& history = find<CompHistory> (*editor);
    const auto accent = tsq::themeOf (history).accent;

    // A second of 12 dB of reduction: the middle of the plot, over the last third of its width.
    rig.set (id::compression, 100.0f);
    // Full compression puts the threshold at -40 dB and a ratio of 8 removes 7/8 of the excess, so
    // 12 dB of reduction needs 12 * 8 / 7 = 13.7 dB above it.
    playWhileTicking (rig, *editor, sine (1000.0, -40.0 + 12.0 * 8 / 7 - 0.1, samplesIn (1.0)));

    const auto picture = pictureOf (history);
    // Finds the topmost pixel of the curve in a column; -1 fails the checks below.
    const auto curveAt = [&] (int x)
    {
        for (int y = 0; y < picture.getHeight(); ++y)
            if (picture.getPixelAt (x, y) == accent)
                return y;

        return -1;
    };

    // This column is older than the sound, so the curve still lies at the top.
    EXPECT_NEAR (curveAt (280), 8, 1);
    EXPECT_NEAR (curveAt (380), 107, 2);

    RepaintWatcher repaints (history);
    // Discards what was pending, so that the next take reports this one tick.
    repaints.take();
    editor->timerCallback();
    EXPECT_TRUE (repaints.take().isEmpty());
}
} // namespace comp
