/*
 * Lays out the compressor's window and keeps its displays in step with the processor. The
 * constructor places the controls group by group, then wires the style tabs, whose callback
 * changes the theme, the meter's face and the time read-outs. From then on, tick passes the
 * history feed and the latest gain reduction to the two displays and follows the link switch.
 * Attack and release are stored as percentages, so their text is worked out here from the selected
 * style's ranges.
 */
#include "plugins/comp/PluginEditor.h"

using namespace comp;

namespace
{
// One row for each style, in the order of CompStyle::Index, since styleChanged picks the row by
// the style's number. The position of a colour within its row gives it its role, so a row must
// keep the order of the others.
constexpr std::array<juce::uint32, 11> themes[CompStyle::count] {
    // Punch: dark, with red.
    { 0xff2a2b30, 0xff1b1c20, 0x14ffffff, 0x24ffffff, 0xfff2f2f4, 0xff9c9ea8, 0xfff43f5e, 0xff101114, 0xffc9cbd3,
      0xff43454d, 0xfff6f6f8 },
    // Dynamic: dark, with blue and cream displays.
    { 0xff1d2026, 0xff101216, 0x12ffffff, 0x26ffffff, 0xffeef1f6, 0xff8f99a8, 0xff4c9dff, 0xffece7d6, 0xff23262c,
      0xffb4b9c1, 0xff15171b },
    // Smooth: light, with red.
    { 0xfff3f3f1, 0xffdcddda, 0x0f000000, 0x26000000, 0xff1d1e20, 0xff63666b, 0xffc2302b, 0xfffbfaf5, 0xff26272a,
      0xff2b2c2f, 0xfff5f5f2 },
    // Warm: green-grey, with gold and cream displays.
    { 0xff28302c, 0xff161b19, 0x12f3e3bd, 0x2ef0dcae, 0xfff3e9d0, 0xffa69f88, 0xffe2b45c, 0xfff3e6c4, 0xff3a2f1a,
      0xff37322a, 0xffe9cf94 },
};

float percentOf (const tsq::Knob& knob) { return static_cast<float> (knob.slider.getValue()); }
} // namespace

PellackAudioProcessorEditor::PellackAudioProcessorEditor (PellackAudioProcessor& p)
    : EditorBase (p, "PELLACK", 920, 512),
      pellack (p),
      styleTabs (apvts, id::style,
                 { { "Punch", "VCA" }, { "Dynamic", "FET" }, { "Smooth", "Opto" }, { "Warm", "Tube" } })
{
    place (styleTabs, { 20, 60, 880, 38 });
    knob (id::compression, "Compression", { 24, 112, 200, 212 },
          "How hard the compressor works: lowers the threshold from 0 to -40 dB");
    place (history, { 244, 112, 446, 212 });
    place (grMeter, { 704, 112, 196, 212 });

    addDetectorControls();
    addTimeControls();
    addOutputControls();

    // Wired after addTimeControls, because styleChanged uses both time knobs and they are null
    // until then, and before the initial update, so that the callback is in place for it.
    styleTabs.onChange = [this] (int style) { styleChanged (style); };
    styleTabs.sendInitialUpdate();
    finishSetup();
}

void PellackAudioProcessorEditor::addDetectorControls()
{
    knob (id::keyLowCut, "Low Cut", { 34, 374, 76, 104 }, "Keeps low end from triggering the compressor");
    knob (id::keyHighCut, "High Cut", { 118, 374, 76, 104 }, "Keeps highs from triggering the compressor");
    toggle (id::externalKey, "Ext In", { 208, 378, 84, 26 }, "Listen to the external sidechain input");
    toggle (id::keyListen, "Listen", { 208, 410, 84, 26 }, "Hear exactly what the detector hears");
}

void PellackAudioProcessorEditor::addTimeControls()
{
    attackKnob =
        knob (id::attack, "Attack", { 326, 374, 76, 104 }, "How fast it clamps down. The range depends on the mode");
    releaseKnob =
        knob (id::release, "Release", { 410, 374, 76, 104 }, "How fast it lets go. The range depends on the mode");
    toggle (id::linkTime, "Link", { 500, 378, 108, 26 }, "Inverse gears: slower attack means faster release");
    toggle (id::autoRelease, "Auto Release", { 500, 410, 108, 26 }, "Two-stage, programme-dependent release");
    toggle (id::lookahead, "Lookahead", { 500, 442, 108, 26 },
            "Reacts 5 ms before the transient. Latency never changes");

    // Both texts are computed on demand from the current style and knob positions. Nothing is
    // cached, so a knob has to be refreshed whenever something else that its text depends on
    // changes.
    attackKnob->showReadOnlyText ([this] { return attackKnobText(); });
    releaseKnob->showReadOnlyText ([this] { return releaseKnobText(); });
    attackKnob->onChange = [this] { releaseKnob->refresh(); }; // A linked release follows.
}

void PellackAudioProcessorEditor::addOutputControls()
{
    knob (id::trim, "Trim", { 642, 374, 76, 104 }, "Output level");
    knob (id::mix, "Mix", { 726, 374, 76, 104 }, "Parallel compression, phase-aligned");
    toggle (id::autoGain, "Auto Gain", { 808, 378, 84, 26 }, "Matches loudness before and after");
}

juce::String PellackAudioProcessorEditor::attackKnobText() const
{
    return tsq::textMs (CompStyle::get (styleTabs.getSelected()).attackMs (percentOf (*attackKnob)));
}

juce::String PellackAudioProcessorEditor::releaseKnobText() const
{
    // While linked, the text follows the attack knob and the release knob's own position is
    // ignored. With Punch and attack at 35, release stands at 65 percent: 20 * (800 / 20)^0.65,
    // about 220 ms.
    const auto percent = isShownLinked ? linkedReleasePercent (percentOf (*attackKnob)) : percentOf (*releaseKnob);
    return tsq::textMs (CompStyle::get (styleTabs.getSelected()).releaseMs (percent));
}

void PellackAudioProcessorEditor::refreshTimeKnobs()
{
    // Stored before the refresh, because releaseKnobText reads this flag to choose which knob to
    // follow.
    isShownLinked = linkTime.isOn();
    attackKnob->refresh();
    releaseKnob->refresh();
    releaseKnob->slider.setEnabled (! isShownLinked);
    releaseKnob->repaint();
}

void PellackAudioProcessorEditor::styleChanged (int style)
{
    grMeter.setFace (style == CompStyle::punch ? GrMeter::Face::ladder : GrMeter::Face::needle);
    // The clamp keeps the index inside the table, just as CompStyle::get does for the style's own
    // values.
    applyTheme (tsq::makeTheme (themes[std::clamp (style, 0, CompStyle::count - 1)]));
    refreshTimeKnobs();
}

void PellackAudioProcessorEditor::paintCanvas (juce::Graphics& g)
{
    // These rectangles share the controls' coordinates, so moving a control may mean resizing its
    // panel: Detector spans x from 20 to 304, and its toggles end at 292.
    drawPanel (g, { 20, 338, 284, 154 }, "Detector");
    drawPanel (g, { 312, 338, 308, 154 }, "Time");
    drawPanel (g, { 628, 338, 272, 154 }, "Output");
}

void PellackAudioProcessorEditor::tick()
{
    history.tick (pellack.historyFeed());
    grMeter.tick (pellack.gainReductionDb);

    // Polled, so a change of the link parameter shows whatever caused it. Comparing with the state
    // on display avoids refreshing the knobs on each tick.
    if (linkTime.isOn() != isShownLinked)
        refreshTimeKnobs();
}
