/*
 * Fills the shared effect editor with the delay's colours, controls and help texts, and puts the
 * echo screen into it. The controls are tied to parameters by their ids. Only the big knob needs
 * code of its own: its text depends on Sync as well as on its position, so tick watches that
 * switch and refreshes the knob when it flips.
 */
#include "plugins/delay/PluginEditor.h"

#include "shared/dsp/NoteDivision.h"

namespace id = delay::id;

namespace
{
// One entry for each mode, in the same order as the mode names passed to the base class and the
// parameter's choices.
constexpr std::array<tsq::WetEffectEditor::ThemeColours, delay::numModes> themes { {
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
    : WetEffectEditor (p, "ECHTARRA", id::style, { { "Tape", "201" }, { "Analog", "BBD" }, { "Digital", "2290" } }),
      params (p.params),
      echoScreen (p)
{
    // Called here and not from the base constructor, because echoScreen and params are members and
    // do not exist until the base is complete.
    build ({ .panelTitle = "Echo",
             .themes = themes,
             .bigKnob = { id::time, "Time", "Delay time. With Sync on it picks a note value" },
             .knobs = { { { id::feedback, "Feedback", "How many repeats. Stays stable even at 100 %" },
                          { id::modulation, "Modulation", "Moves the repeats in pitch, wider in stereo" } } },
             .switches = { { id::sync, "Sync", "Lock the time to the session tempo" },
                           { id::pingPong, "Ping-Pong", "Repeats bounce left to right" } },
             .lowCut = { id::lowCut, "Low Cut", "Thins out each repeat" },
             .highCut = { id::highCut, "High Cut", "Darkens each repeat" },
             .duckAmount = { id::duckAmount, "Amount", "Lowers the repeats while you play" },
             .duckRelease = { id::duckRelease, "Release", "How fast the repeats come back" },
             .duckExternal = { id::duckExternal, "Ext In", "Duck from the external sidechain" },
             .mix = { id::mix, "Mix", "Dry / wet" } },
           echoScreen);
}

juce::String EchtarraAudioProcessorEditor::bigKnobText (float position) const
{
    // Goes by the same test and the same division lookup as Parameters::read, so the knob names
    // the time that is really played.
    return params.sync.isOn() ? tsq::noteDivisionFor (position).name : delay::textTime (position);
}

void EchtarraAudioProcessorEditor::tick()
{
    echoScreen.tick();

    // exchange stores the new state and returns the old one. lastSync starts empty, which differs
    // from both true and false, so the first tick refreshes too.
    if (const auto isSynced = params.sync.isOn(); std::exchange (lastSync, isSynced) != isSynced)
        bigKnob->refresh();
}
