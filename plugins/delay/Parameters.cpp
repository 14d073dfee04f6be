/*
 * Defines the delay's parameters and turns their present values into the Settings that the engine
 * works with. createLayout gives each one its range, default and text, and read converts the raw
 * values, mostly from percent to fractions. The Time knob is one position from 0 to 100 with two
 * meanings: a free time in milliseconds, or a note division while Sync is on.
 */
#include "plugins/delay/Parameters.h"

#include "shared/dsp/NoteDivision.h"

namespace delay
{
namespace
{
constexpr float shortestFreeMs = 10.0f, freeRangeMs = 1490.0f;

// Position 0 is 10 ms, 25 is 382.5 ms and 100 is 1500 ms.
float freeTimeMs (float position) noexcept { return position * freeRangeMs / 100.0f + shortestFreeMs; }
// The exact inverse of freeTimeMs, so that typed times land where they read: 755 ms gives position
// 50. The two must change together.
float parseTime (const juce::String& text) { return (tsq::parseValue (text) - shortestFreeMs) * 100.0f / freeRangeMs; }
} // namespace

juce::String textTime (float position) { return tsq::textMs (freeTimeMs (position)); }

juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
{
    tsq::ParameterList params;
    // read casts the chosen index to Mode, so the order here must be that of the enum.
    tsq::addChoice (params, id::style, "Mode", { "Tape (201)", "Analog (BBD)", "Digital (2290)" }, 0);
    tsq::addBool (params, id::bypass, "Bypass", false);
    tsq::addBool (params, id::sync, "Sync Tempo", false);
    tsq::addBool (params, id::pingPong, "Ping-Pong", false);
    tsq::addFloat (params, id::time, "Time", 0.0f, 100.0f, 25.0f, textTime, tsq::noCentre, 1, parseTime);
    tsq::addFloat (params, id::feedback, "Feedback", 0.0f, 100.0f, 30.0f, tsq::textPct);
    tsq::addFloat (params, id::mix, "Mix", 0.0f, 100.0f, 15.0f, tsq::textPct);
    tsq::addFloat (params, id::lowCut, "Low Cut (Hz)", 20.0f, 2000.0f, 20.0f, tsq::textHz, 200.0f);
    tsq::addFloat (params, id::highCut, "High Cut (Hz)", 2000.0f, 20000.0f, 20000.0f, tsq::textHz, 6500.0f);
    tsq::addFloat (params, id::modulation, "Modulation", 0.0f, 100.0f, 0.0f, tsq::textPct);
    tsq::addBool (params, id::duckExternal, "Duck External SC", false);
    tsq::addFloat (params, id::duckAmount, "Duck Amount", 0.0f, 100.0f, 0.0f, tsq::textPct);
    tsq::addFloat (params, id::duckRelease, "Duck Release", 10.0f, 1000.0f, 150.0f, tsq::textMs, 150.0f);
    return { params.begin(), params.end() };
}

Settings Parameters::read (float bpm) const noexcept
{
    // The tempo counts only while Sync is on. Feedback, mix and modulation become fractions, 30 %
    // being 0.3, while the duck amount stays in percent.
    return { .mode = static_cast<Mode> (style.index (numModes)),
             .pingPong = pingPong.isOn(),
             .timeMs = sync.isOn() ? tsq::noteDivisionFor (time.get()).msAt (bpm) : freeTimeMs (time.get()),
             .feedback = 0.01f * feedback.get(),
             .mix = 0.01f * mix.get(),
             .lowCutHz = lowCut.get(),
             .highCutHz = highCut.get(),
             .modulation = 0.01f * modulation.get(),
             .duckFromSidechain = duckExternal.isOn(),
             .duckPercent = duckAmount.get(),
             .duckReleaseMs = duckRelease.get() };
}
} // namespace delay
