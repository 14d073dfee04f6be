/*
 * Runs the reverb's editor with simulated clicks and hand-made timer ticks, and checks the decay
 * plot's geometry with no editor at all. The editor tests open an editor on a rig, change a
 * setting or play a signal, and read the result from the child components. The plot tests build
 * the plot from an area and a decay time and turn its pixels back into milliseconds and heights.
 */
#include "plugins/reverb/PluginEditor.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace
{
using namespace test;
namespace id = reverb::id;
using Reverb = Rig<HalvenneAudioProcessor>;

// The bottom edge lies at y = 14 + 118 = 132, from which heights are measured below.
const juce::Rectangle<float> plotArea { 200.0f, 14.0f, 646.0f, 118.0f };
} // namespace

TEST (HalvenneEditor, TheThemeAndTheDecayKnobsSecondsFollowTheMode)
{
    Reverb rig;
    const auto editor = openEditor (rig);
    auto& tabs = find<tsq::ModeTabs> (*editor);
    const auto& label = find<tsq::Knob> (*editor, id::size).valueLabel;
    EXPECT_EQ (tsq::themeOf (tabs).accent.getARGB(), 0xFF0F4C75);
    EXPECT_EQ (label.getText(), "1.73 s");
    EXPECT_FALSE (label.isEditable());

    Pointer (tabs).click ({ 300.0f, 19.0f });
    EXPECT_EQ (tsq::themeOf (tabs).accent.getARGB(), 0xFFCC1F1A);
    EXPECT_EQ (label.getText(), "3.74 s");

    rig.set (id::size, 100.0f);
    EXPECT_EQ (label.getText(), "14.0 s");
}

TEST (HalvenneEditor, TheScreenSettlesOnTheSettingsAndGetsOverAnInfiniteSignal)
{
    Reverb rig ({ { id::style, 1.0f }, { id::size, 100.0f }, { id::damping, 100.0f } });
    const auto editor = openEditor (rig);
    const auto& screen = find<DecayScreen> (*editor);

    // The infinite samples come first, so a level that stuck at infinity would fail after the
    // noise.
    playWhileTicking (rig, *editor, join (constant (INFINITY, 3200), noise (-18.0, 48000)));
    EXPECT_EQ (screen.t60, 14.0f);
    EXPECT_NEAR (screen.highsRatio, 0.0825f, 1.0e-4f);
    EXPECT_NEAR (toDb (screen.level), toDb (rig.processor.wetPeak.load()), 4.0);

    const auto before = screen.level;
    // With a peak of zero, one tick lowers the shown level by the factor 0.88, about 1.1 dB,
    // instead of dropping it to zero.
    rig.processor.wetPeak = 0.0f;
    editor->timerCallback();
    EXPECT_FLOAT_EQ (screen.level, 0.88f * before);
}

TEST (HalvenneDecayPlot, ShowsTheTicksThatFitAndDoNotCrowd)
{
    const auto ticksFor = [] (float decaySeconds)
    {
        juce::StringArray texts;

        for (const auto& [x, label] : reverb::DecayPlot (plotArea, decaySeconds).ticks())
            texts.add (label + "@" + juce::String (juce::roundToInt (x - plotArea.getX())));

        return texts.joinIntoString (" ");
    };

    EXPECT_EQ (ticksFor (1.0f), "0@0 20 ms@83 50 ms@132 100 ms@186 250 ms@295 500 ms@417 1 s@590");
    EXPECT_EQ (ticksFor (14.0f), "0@0 50 ms@37 250 ms@82 500 ms@116 1 s@165 2 s@233 4 s@329 8 s@466 12 s@570");
}

TEST (HalvenneDecayPlot, TheTailRunsFromItsOnsetToItsDecayTimeOrHoldsWhenFrozen)
{
    const reverb::DecayPlot plot (plotArea, 1.0f);
    reverb::Settings hall { .style = 1, .preDelayMs = 20.0f };

    // Time counts from the end of the 20 ms pre-delay, and height is a share of the 118 pixels.
    // The hall is captured by reference, so freezing it later changes what this tests.
    const auto covers = [&] (float ms, float height)
    { return plot.envelope (hall, 1.0f, 1.0f, {}).contains (plot.xFor (20.0f + ms), 132.0f - 118.0f * height); };

    EXPECT_TRUE (! covers (40.0f, 0.01f) && covers (48.0f, 0.01f));
    EXPECT_TRUE (covers (500.0f, 0.42f) && ! covers (500.0f, 0.44f));
    EXPECT_TRUE (covers (980.0f, 0.01f) && ! covers (1000.0f, 0.01f));

    hall.isFrozen = true;
    // 1100 ms lies past the decay time of 1 s, where the unfrozen tail has ended.
    EXPECT_TRUE (covers (1100.0f, 0.81f) && ! covers (1100.0f, 0.83f));

    const auto bars = plot.reflectionBars (hall);
    ASSERT_EQ (bars.size(), 8u);
    EXPECT_NEAR (bars.back().getCentreX(), plot.xFor (99.3f), 0.01f);
    EXPECT_TRUE (plot.reflectionBars ({}).empty());
}
