#include "plugins/delay/PluginEditor.h"

#include "shared/dsp/NoteDivision.h"

namespace id = delay::id;

namespace
{
constexpr std::array<std::array<juce::uint32, 11>, delay::numModes> themes { {
    // Tape: green on dark.
    { 0xFF1D332B, 0xFF101D19, 0x12FFFFFF, 0x2BB7F5D8, 0xFFE9F6EF, 0xFF8FB3A3, 0xFF2FD08C, 0xFF0A1411, 0xFF9FE8C8,
      0xFF24332D, 0xFFE9F6EF },
    // Analogue: blue on pale grey.
    { 0xFFE3E6EA, 0xFFC2C7CE, 0x12000000, 0x2B1B2330, 0xFF171A20, 0xFF525A66, 0xFF3450D4, 0xFF1A1E28, 0xFFB9C6FF,
      0xFF2A2E36, 0xFFF3F5F8 },
    // Digital: red on dark.
    { 0xFF211A1C, 0xFF100D0E, 0x12FFFFFF, 0x2EFFB3BD, 0xFFF7EEF0, 0xFFA88F94, 0xFFF43A52, 0xFF0B0708, 0xFFFF8D9B,
      0xFF2C2628, 0xFFF7EEF0 },
} };
} // namespace

EchtarraAudioProcessorEditor::EchtarraAudioProcessorEditor (EchtarraAudioProcessor& p)
    : EditorBase (p, "ECHTARRA", 900, 490),
      params (p.params),
      echoScreen (p),
      tabs (p.apvts, id::style, { { "Tape", "201" }, { "Analog", "BBD" }, { "Digital", "2290" } })
{
    place (tabs, { 20, 60, 860, 38 });
    place (echoScreen, { 20, 108, 860, 162 });
    addControls();

    tabs.onChange = [this] (int mode) { applyModeTheme (mode); };
    tabs.sendInitialUpdate();
    finishSetup();
}

void EchtarraAudioProcessorEditor::addControls()
{
    timeKnob = knob (id::time, "Time", { 34, 304, 134, 162 }, "Delay time. With Sync on it picks a note value");
    timeKnob->showReadOnlyText ([this] { return timeKnobText(); });
    knob (id::feedback, "Feedback", { 180, 332, 84, 114 }, "How many repeats. Stays stable even at 100 %");
    knob (id::modulation, "Modulation", { 270, 332, 84, 114 }, "Moves the repeats in pitch, wider in stereo");
    toggle (id::sync, "Sync", { 366, 336, 92, 28 }, "Lock the time to the session tempo");
    toggle (id::pingPong, "Ping-Pong", { 366, 372, 92, 28 }, "Repeats bounce left to right");

    knob (id::lowCut, "Low Cut", { 486, 332, 78, 114 }, "Thins out each repeat");
    knob (id::highCut, "High Cut", { 568, 332, 78, 114 }, "Darkens each repeat");

    knob (id::duckAmount, "Amount", { 672, 332, 62, 100 }, "Lowers the repeats while you play");
    knob (id::duckRelease, "Release", { 734, 332, 62, 100 }, "How fast the repeats come back");
    toggle (id::duckExternal, "Ext In", { 682, 436, 104, 26 }, "Duck from the external sidechain");

    knob (id::mix, "Mix", { 810, 332, 66, 104 }, "Dry / wet");
}

juce::String EchtarraAudioProcessorEditor::timeKnobText() const
{
    const auto position = static_cast<float> (timeKnob->slider.getValue());
    return params.sync.isOn() ? tsq::noteDivisionFor (position).name : delay::textTime (position);
}

void EchtarraAudioProcessorEditor::applyModeTheme (int mode)
{
    applyTheme (tsq::makeTheme (themes[static_cast<size_t> (std::clamp (mode, 0, delay::numModes - 1))]));
}

void EchtarraAudioProcessorEditor::paintCanvas (juce::Graphics& g)
{
    drawPanel (g, { 20, 282, 448, 190 }, "Echo");
    drawPanel (g, { 476, 282, 180, 190 }, "Tone");
    drawPanel (g, { 664, 282, 138, 190 }, "Duck");
    drawPanel (g, { 810, 282, 70, 190 }, "Out");
}

void EchtarraAudioProcessorEditor::tick()
{
    echoScreen.tick();

    if (const auto isSynced = params.sync.isOn(); std::exchange (lastSync, isSynced) != isSynced)
        timeKnob->refresh();
}
