/*
 * Runs the amplifier's stages in order over pieces of a block. A piece ends with the block, at the
 * next control update or where a fade-out reaches silence, whichever comes first. The controls
 * pass through the smoother, and configureStages() hands them on when one has changed. A new model
 * waits until the fade reaches zero; then switchTo() puts it in and the fade rises again.
 * prepare() has to come before process(), as it sets the update interval and the size of the
 * buffer for the lows.
 */
#include "plugins/amp/dsp/engine/Engine.h"

#include "plugins/amp/dsp/engine/Voicing.h"
#include "shared/dsp/Numeric.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace amp
{
namespace
{
constexpr int hostSamplesPerUpdate = 16;
// The rows below stand for gain at 0, 0.25, 0.5, 0.75 and 1, the columns for master at 0, 0.5 and
// 1.
constexpr int numGainPoints = 5, numMasterPoints = 3; // Evenly spread over each knob.

// clang-format off
constexpr float levelsDb[numModels][numGainPoints][numMasterPoints] {
    { { 29.4f,  9.4f,  -7.6f }, { 23.8f,  3.9f, -10.3f }, { 16.5f, -2.7f, -12.5f }, { 10.5f, -7.8f, -13.6f }, {  7.3f, -10.3f, -13.6f } },
    { { 19.6f, -0.3f, -13.2f }, { 19.4f, -0.5f, -13.2f }, { 18.0f, -1.8f, -13.7f }, { 16.4f, -3.4f, -14.2f }, { 15.4f,  -4.3f, -14.3f } },
    { { 15.1f, -4.6f, -14.9f }, { 14.7f, -5.0f, -14.9f }, { 13.9f, -5.7f, -14.9f }, { 13.1f, -6.4f, -14.9f }, { 12.5f,  -7.0f, -15.1f } },
    { { 44.9f, 24.9f,   4.9f }, { 36.2f, 16.2f,  -3.7f }, { 32.0f, 12.0f,  -7.6f }, { 29.1f,  9.1f,  -9.9f }, { 27.0f,   7.0f, -11.3f } },
    { { 34.3f, 14.3f,  -4.7f }, { 28.1f,  8.1f,  -8.8f }, { 20.5f,  0.8f, -11.7f }, { 14.7f, -4.7f, -12.6f }, { 12.2f,  -7.1f, -12.5f } },
    { { 26.2f,  6.2f,  -9.8f }, { 19.3f, -0.5f, -12.6f }, { 16.5f, -3.3f, -13.1f }, { 15.5f, -4.2f, -13.1f }, { 15.2f,  -4.4f, -13.1f } },
};
// clang-format on

/** The table's point at or below a knob's position, and how far the knob is on towards the next. */
std::pair<int, float> locate (float knob, int numPoints) noexcept
{
    // With 5 points a knob at 0.6 gives position 2.4, so point 2 and 0.4 of the way on. At 1 the
    // point is held at 3 with a fraction of 1, so that point + 1 stays inside the table.
    const auto position = std::min (std::max (0.0f, knob), 1.0f) * static_cast<float> (numPoints - 1);
    const auto point = std::min (static_cast<int> (position), numPoints - 2);
    return { point, position - static_cast<float> (point) };
}
} // namespace

float Engine::level (Model model, float gain, float master) noexcept
{
    const auto& table = levelsDb[static_cast<int> (model)];
    const auto [g, towardsNextGain] = locate (gain, numGainPoints);
    const auto [m, towardsNextMaster] = locate (master, numMasterPoints);

    // For guitarClean at gain 0.5 and master 0.25 this lands halfway between 16.5 and -2.7, at 6.9
    // dB.
    return std::lerp (std::lerp (table[g][m], table[g][m + 1], towardsNextMaster),
                      std::lerp (table[g + 1][m], table[g + 1][m + 1], towardsNextMaster), towardsNextGain);
}

void Engine::prepare (double hostRate, int oversamplingFactor)
{
    const auto rate = hostRate * oversamplingFactor;

    updateInterval = hostSamplesPerUpdate * oversamplingFactor;
    // No piece is longer than an update interval, so this size is enough and process() need not
    // allocate.
    lows.resize (static_cast<size_t> (updateInterval));
    // The smoother steps once per update, not per sample: 3000 times a second at a host rate of 48
    // kHz.
    smoother.prepare (hostRate / hostSamplesPerUpdate);

    gate.prepare (rate);
    compressor.prepare (rate);
    inputFilter.prepare (rate);
    pedal.prepare (rate);
    preamp.prepare (rate);
    cleanLows.prepare (rate);
    graphicEq.prepare (rate);
    powerAmp.prepare (rate, updateInterval);
    speaker.prepare (rate);
    fade.prepare (rate);

    // Has to follow the stages' prepare calls: the fade, for one, resets to the length that its
    // prepare() has just worked out.
    reset();
}

void Engine::reset() noexcept
{
    gate.reset();
    compressor.reset();
    inputFilter.reset();
    pedal.reset();
    preamp.reset();
    cleanLows.reset();
    graphicEq.reset();
    powerAmp.reset();
    speaker.reset();
    fade.reset();

    samplesToNextUpdate = 0;
    snap = true;
}

void Engine::process (float* samples, int numSamples, Model wantedModel, const Controls& controls) noexcept
{
    jassert (updateInterval > 0);

    while (numSamples > 0)
    {
        // If the old model is asked for again during the fade-out, no switch happens and the ramp
        // turns round where it stands.
        if (wantedModel != model && fade.samplesUntilSilent() == 0)
            switchTo (wantedModel);

        if (samplesToNextUpdate == 0)
            updateControls (wantedModel, controls);

        const auto fadingOut = wantedModel != model;
        // At least 1, so the loop moves on: a spent update counter has just been refilled, and a
        // fade that had reached silence has already led to the switch.
        const auto length =
            std::min ({ numSamples, samplesToNextUpdate, fadingOut ? fade.samplesUntilSilent() : numSamples });

        runStages (samples, length);
        fade.process (samples, length, fadingOut);

        samples += length;
        numSamples -= length;
        // What is left carries over to the next call, which keeps the updates evenly spaced for
        // any block size.
        samplesToNextUpdate -= length;
    }
}

void Engine::updateControls (Model wantedModel, const Controls& controls) noexcept
{
    samplesToNextUpdate = updateInterval;

    if (std::exchange (snap, false))
    {
        // After a reset the wanted model is taken at once, without a fade-out.
        model = wantedModel;
        smoother.snapTo (controls);
        configureStages();
        // The fades can only snap after configureStages(), which gives them their targets.
        compressor.snapFade();
        pedal.snapFade();
        graphicEq.snapFade();
    }
    else if (smoother.step (controls, pedal.getMix()))
    {
        configureStages();
    }
}

// What stands in front of the amplifier plays on undisturbed.
void Engine::switchTo (Model newModel) noexcept
{
    model = newModel;
    // The fade stands at zero here, so clearing these states and changing the settings at one
    // stroke is not heard.
    preamp.reset();
    graphicEq.reset();
    powerAmp.reset();
    speaker.resetImpedance();
    configureStages();
}

void Engine::configureStages() noexcept
{
    const auto& controls = smoother.get();

    gate.configure (controls);
    compressor.configure (controls);
    inputFilter.configure (model, controls);
    pedal.configure (controls);
    preamp.configure (model, controls);
    cleanLows.configure (model, controls);
    graphicEq.configure (model, controls);
    powerAmp.configure (model, controls);
    speaker.configure (model);
    // Uses the smoothed knobs, so the correction moves together with the gain and master that the
    // stages get.
    levelGain = tsq::dbToGain (level (model, controls.gain, controls.master) - voicingOf (model).headroomDb);
}

void Engine::runStages (float* samples, int numSamples) noexcept
{
    // Null tells the equaliser and the final sum that there are no clean lows. The input filter
    // still gets the buffer, as it writes the lows in any case.
    auto* const keptLows = cleanLows.isOn() ? lows.data() : nullptr;

    gate.process (samples, numSamples);
    compressor.process (samples, numSamples);
    inputFilter.process (samples, lows.data(), numSamples);
    pedal.process (samples, numSamples);
    preamp.process (samples, numSamples);

    if (keptLows != nullptr)
        cleanLows.process (keptLows, numSamples);

    graphicEq.process (samples, keptLows, numSamples);
    powerAmp.process (samples, numSamples);
    speaker.process (samples, numSamples);
    juce::FloatVectorOperations::multiply (samples, levelGain, numSamples);

    // Added after levelGain, which evens out the amplified path only and must not scale the clean
    // lows.
    if (keptLows != nullptr)
        juce::FloatVectorOperations::add (samples, keptLows, numSamples);
}
} // namespace amp
