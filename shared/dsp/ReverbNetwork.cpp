/*
 * Sends a stereo signal round eight delay lines, one sample per process call. prepare comes first,
 * as setStyle needs its rate to turn milliseconds into samples, and steer reads the delays that
 * setStyle leaves. steer aims three ramps for each line (gain, damping pole and extra delay);
 * process moves them one step, reads the lines, mixes them and pushes the result back with the
 * input.
 */
#include "shared/dsp/ReverbNetwork.h"

#include "shared/dsp/Numeric.h"

#include <numbers>

namespace tsq
{
namespace
{
constexpr double longestLineSeconds = 0.115; // With room for the modulation.
constexpr double rateSpreadPerLine = 0.11;
constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr float hadamardScale = 0.35355338f; // 1 / sqrt (8)

/** The fast Walsh-Hadamard transform, unscaled. */
void mixLines (std::array<float, ReverbNetwork::numLines>& x) noexcept
{
    for (const int span : { 1, 2, 4 })
    {
        // Both halves of a pair need the other's old value: 3 and 1 become 4 and 2, where working
        // in place would give 4 and 3.
        const auto before = x;

        for (int i = 0; i < ReverbNetwork::numLines; ++i)
            x[i] = (i & span) == 0 ? before[i] + before[i ^ span] : before[i ^ span] - before[i];
    }
}
} // namespace

void ReverbNetwork::Ramps::aim (int line, float target, int numSamples, bool jump) noexcept
{
    if (jump)
        value[line] = target;

    // numSamples must be above zero. After a jump the step is zero; otherwise the value runs past
    // its target if advance is called more than numSamples times.
    step[line] = (target - value[line]) / static_cast<float> (numSamples);
}

void ReverbNetwork::Ramps::advance() noexcept
{
    for (int line = 0; line < numLines; ++line)
        value[line] += step[line];
}

void ReverbNetwork::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    phases.fill (0.0);

    for (auto& line : lines)
        line.prepare (static_cast<int> (longestLineSeconds * sampleRate) + 68);
}

void ReverbNetwork::reset() noexcept
{
    for (auto& line : lines)
        line.reset();

    dampingStates.fill (0.0f);
}

void ReverbNetwork::setStyle (const ReverbStyle& style) noexcept
{
    for (int line = 0; line < numLines; ++line)
        delays[line] = static_cast<int> (std::lrint (style.lineMs[line] * 0.001 * sampleRate));

    modulationSamples = static_cast<float> (style.modulationMs * 0.001 * sampleRate);
    modulationHz = style.modulationHz;
}

void ReverbNetwork::steer (const Targets& targets, int numSamples, bool jump) noexcept
{
    const auto live = 1.0f - targets.freeze;

    for (int line = 0; line < numLines; ++line)
    {
        auto& phase = phases[line];
        phase += twoPi * modulationHz * (1.0 + rateSpreadPerLine * line) * numSamples / sampleRate;
        phase -= phase > twoPi ? twoPi : 0.0;

        const auto lineSeconds = static_cast<float> (delays[line] / sampleRate);
        const auto midGain = dbToGain (-60.0f * lineSeconds / targets.decaySeconds);
        // A line of 50 ms with a decay of 2 s loses 1.5 dB a pass, so 40 passes lose 60 dB. With 1
        // s for the treble, highShare is a further 1.5 dB, or 0.841, and the pole below becomes
        // 0.159 / 1.841 = 0.086, which gives that loss at half the sample rate and none at 0 Hz.
        const auto highShare = dbToGain (-60.0f * lineSeconds / targets.highDecaySeconds) / midGain;

        // A ramp lands a rounding error off its target, and over minutes of freeze that would be heard.
        const auto holds =
            live <= 0.0f && std::abs (1.0f - gains.value[line]) < 1.0e-6f * static_cast<float> (numSamples);
        // Once a full freeze has brought the gain within the tolerance, 0.0005 for 512 samples, it
        // is set to exactly 1 with a step of zero.
        const auto atOnce = jump || holds;
        const auto swing = std::sin (static_cast<float> (phase)) + 1.0f;

        gains.aim (line, 1.0f - live * (1.0f - midGain), numSamples, atOnce);
        poles.aim (line, live * (1.0f - highShare) / (1.0f + highShare), numSamples, atOnce);
        offsets.aim (line, live * modulationSamples * swing, numSamples, atOnce);
    }
}

ReverbNetwork::PerLine ReverbNetwork::readLines() noexcept
{
    PerLine out {};

    for (int line = 0; line < numLines; ++line)
    {
        // Linear interpolation, whose loss of treble is part of the sound.
        const auto whole = static_cast<int> (offsets.value[line]);
        const auto fraction = offsets.value[line] - static_cast<float> (whole);
        out[line] = lines[line].at (delays[line] + whole, fraction);
    }

    for (int line = 0; line < numLines; ++line)
    {
        dampingStates[line] = (1.0f - poles.value[line]) * out[line] + poles.value[line] * dampingStates[line];
        out[line] = dampingStates[line] * gains.value[line];
    }

    return out;
}

void ReverbNetwork::process (float& left, float& right) noexcept
{
    gains.advance();
    poles.advance();
    offsets.advance();

    const auto out = readLines();
    const std::array<float, 4> feed { 0.5f * left, 0.5f * right, -0.5f * left, -0.5f * right };

    // A copy, because the outputs below are taken from the lines before mixing.
    auto mixed = out;
    mixLines (mixed);

    for (int line = 0; line < numLines; ++line)
        lines[line].push (hadamardScale * mixed[line] + feed[line % 4]);

    // Even lines go left and odd ones right, each side with a little of the other.
    left = 0.6f * ((out[0] - out[2] + out[4] - out[6]) + 0.35f * (out[1] - out[5]));
    right = 0.6f * ((out[1] - out[3] + out[5] - out[7]) + 0.35f * (out[2] - out[6]));
}
} // namespace tsq
