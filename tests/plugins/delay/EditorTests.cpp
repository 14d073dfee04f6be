/*
 * Opens the delay's editor on a test rig, works its controls with a simulated pointer and compares
 * what they show with the parameters. Changes are checked both ways: a test sets a parameter and
 * reads a label, or clicks and reads the parameter. The editor's timer is ticked by hand, so no
 * test waits for it. The timeline tests at the end need neither rig nor editor, as they build
 * delay::Timeline from a time in milliseconds and read the lines and repeats it returns.
 */
#include "plugins/delay/PluginEditor.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace
{
using namespace test;
namespace id = delay::id;
using Delay = Rig<EchtarraAudioProcessor>;

// A line without a label leaves an empty field, so the string also shows how many lines there are:
// "0||500||1.0 s" stands for five, of which the second and the fourth are bare.
juce::String labelsOf (const std::vector<delay::Timeline::GridLine>& lines)
{
    juce::StringArray labels;

    for (const auto& line : lines)
        labels.add (line.label);

    return labels.joinIntoString ("|");
}
} // namespace

TEST (EchtarraEditor, AHostShowsAndTakesTheTimeInMillisecondsEvenWhileSynced)
{
    const Delay rig ({ { id::sync, 1.0f } });
    const auto& time = rig.parameter (id::time);

    EXPECT_EQ (time.getCurrentValueAsText(), "382 ms");
    EXPECT_NEAR (time.getValueForText ("382.5 ms"), 0.25f, 1.0e-5f);
    EXPECT_NEAR (time.getValueForText ("1.5 s"), 1.0f, 1.0e-5f);
    // A bare number counts as milliseconds, and 2 ms lies below the shortest time of 10 ms, so it
    // ends at the bottom of the range. Read as seconds, it would give 1.0.
    EXPECT_EQ (time.getValueForText ("2"), 0.0f);
}

TEST (EchtarraEditor, TheTimeKnobShowsANoteValueWhileSyncedAndCannotBeTypedInto)
{
    Delay rig;
    const auto editor = openEditor (rig);
    auto& knob = find<tsq::Knob> (*editor, id::time);
    EXPECT_EQ (knob.valueLabel.getText(), "382 ms");
    EXPECT_FALSE (knob.valueLabel.isEditable());

    rig.set (id::sync, 1.0f);
    editor->timerCallback();
    EXPECT_EQ (knob.valueLabel.getText(), "1/8");

    rig.set (id::time, 65.0f);
    EXPECT_EQ (knob.valueLabel.getText(), "1/4 .");
}

TEST (EchtarraEditor, ClosesMidDragUnderAHostThatAnswersTheGesturesEndWithAValue)
{
    struct TouchAutomation : juce::AudioProcessorParameter::Listener
    {
        explicit TouchAutomation (Delay& host) : rig (host) { rig.parameter (id::time).addListener (this); }
        ~TouchAutomation() override { rig.parameter (id::time).removeListener (this); }

        void parameterValueChanged (int, float) override {}

        // The drag below is never released, so its gesture ends inside editor.reset(), and the
        // parameter changes while the editor is being torn down.
        void parameterGestureChanged (int, bool isStarting) override
        {
            if (! isStarting)
                rig.set (id::time, 0.0f);
        }

        Delay& rig;
    };

    Delay rig;
    const TouchAutomation automation (rig);
    auto editor = openEditor (rig);

    Pointer (find<tsq::Knob> (*editor, id::time).slider).press ({ 50.0f, 50.0f }).dragTo ({ 50.0f, 20.0f });
    editor.reset();
    EXPECT_EQ (rig.get (id::time), 0.0f);
}

TEST (EchtarraEditor, OpensInItsModesThemeAndFollowsTheTabs)
{
    Delay rig ({ { id::style, 2.0f } });
    const auto editor = openEditor (rig);
    auto& tabs = find<tsq::ModeTabs> (*editor);
    EXPECT_EQ (tsq::themeOf (tabs).accent.getARGB(), 0xFFF43A52);

    Pointer (tabs).click (tabs.getLocalBounds().getCentre().toFloat());
    EXPECT_EQ (rig.get (id::style), 1.0f);
    EXPECT_EQ (tsq::themeOf (tabs).accent.getARGB(), 0xFF3450D4);
}

TEST (EchtarraEditor, TheScreenFollowsTheSignalAndGetsOverAnInfiniteOne)
{
    Delay rig ({ { id::style, 2.0f }, { id::time, 0.0f }, { id::feedback, 0.0f } });
    const auto editor = openEditor (rig);
    const auto& screen = find<EchoScreen> (*editor);

    auto leftOnly = sine (1000.0, toDb (0.25), 24000);
    leftOnly.clear (1, 0, leftOnly.getNumSamples());
    playWhileTicking (rig, *editor, join (constant (INFINITY, 3200), leftOnly));

    EXPECT_NEAR (screen.inputLevel, 0.4f, 0.01f);
    EXPECT_NEAR (screen.wetL, 0.25f, 0.01f);
    EXPECT_EQ (screen.wetR, 0.0f);
    EXPECT_NEAR (screen.shownDelayMs, 10.0f, 0.2f);
}

TEST (EchtarraTimeline, RulesTimeOrBeatsButNothingFinerThanAPixel)
{
    EXPECT_EQ (labelsOf (delay::Timeline (0.0f).timeGrid()), "0||500||1.0 s");
    EXPECT_EQ (labelsOf (delay::Timeline (382.5f).timeGrid()), "0||1.0 s||2.0 s|");
    EXPECT_EQ (labelsOf (delay::Timeline (6480.0f).timeGrid()), "0||2.0 s||4.0 s||6.0 s");
    EXPECT_EQ (labelsOf (delay::Timeline (250.0f).beatGrid (120.0f, 596.0f)), "1|2|3|4");

    // At 40000 beats a minute a beat lasts 1.5 ms, so one second would need about 667 lines in a
    // width of 596. The other tempos give beats of no length or no number, which must not become
    // an endless loop.
    for (const auto bpm : { 40000.0f, 1.0e30f, INFINITY, NAN })
        EXPECT_TRUE (delay::Timeline (1.0f).beatGrid (bpm, 596.0f).empty()) << bpm;
}

TEST (EchtarraTimeline, ShowsTheRepeatsThatCanBeSeenAndFit)
{
    const auto atDefaults = delay::Timeline (382.5f).repeats ({ .feedback = 0.3f, .mix = 0.15f });
    ASSERT_EQ (atDefaults.size(), 3u);
    EXPECT_EQ (atDefaults[2].ms, 1147.5f);
    EXPECT_NEAR (atDefaults[2].level, 0.0294f, 0.0001f);

    const delay::Settings endless { .mode = delay::Mode::digital, .feedback = 1.0f };
    EXPECT_EQ (delay::Timeline (382.5f).repeats (endless).size(), 6u);
    // Forty repeats of 10 ms end at 400 ms, so here a limit on their number ends the list. At
    // 382.5 ms the span does: the sixth comes at 2295 ms, and a seventh at 2677.5 ms would not
    // fit.
    EXPECT_EQ (delay::Timeline (10.0f).repeats (endless).size(), 40u);
    EXPECT_EQ (delay::Timeline (10.0f).repeats ({}).size(), 1u);

    const auto bouncing = delay::Timeline (100.0f).repeats ({ delay::Mode::digital, true, 100.0f, 0.25f, 1.0f });
    EXPECT_TRUE (bouncing[0].isLeft && ! bouncing[0].isRight && bouncing[1].isRight && ! bouncing[1].isLeft);
    // The feedback counts once per round trip, not once per side, so the third repeat has lost one
    // factor of 0.25 and not two.
    EXPECT_NEAR (bouncing[2].level, 0.25f, 1.0e-6f);
}
