/*
 * Fades the input in, sends it through the spring if the style has one, and then takes it frame by
 * frame through reflections, diffusion, network, width and tone. The controls are smoothed once in
 * 32 frames, and the input gain is ramped in between. A change of style recomputes the delays and
 * then clears the signal paths, so old sound is not read at new distances.
 */
#include "shared/dsp/ReverbEngine.h"

#include "shared/dsp/CutoffLimit.h"

namespace
{
constexpr int framesPerUpdate = 32;
constexpr double glideMs = 50.0, fadeInSeconds = 0.02;
constexpr double longestTapSeconds = 0.09, longestDiffuserSeconds = 0.02;
constexpr double rightTapStretch = 1.07, rightDiffuserStretch = 1.13; // Decorrelates the channels.
constexpr float toneOffFromHz = 19000.0f;
constexpr float freezeSnap = 0.002f;
} // namespace

void ReverbEngine::Entrance::prepare (double rate)
{
    // The length is settled here, and setStyle does not resize it, so a style's taps must fit even
    // after the right channel's stretch.
    earlyLine.prepare (static_cast<int> (longestTapSeconds * rate) + 20);

    for (auto& diffuser : diffusers)
        diffuser.prepare (static_cast<int> (longestDiffuserSeconds * rate) + 20);
}

void ReverbEngine::Entrance::reset() noexcept
{
    earlyLine.reset();

    for (auto& diffuser : diffusers)
        diffuser.reset();
}

void ReverbEngine::Entrance::setStyle (const ReverbStyle& row, double samplesPerTapMs,
                                       double samplesPerDiffuserMs) noexcept
{
    // At 48 kHz a tap of 10 ms lies 480 samples back on the left and 514 on the right.
    for (int tap = 0; tap < row.tapCount; ++tap)
        tapDelays[tap] = static_cast<int> (std::lrint (row.tapMs[tap] * samplesPerTapMs));

    // At least 1, because diffuse reads before it pushes: a delay of 0 would ask for a sample not
    // yet written.
    for (int i = 0; i < ReverbStyle::numDiffusers; ++i)
        diffuserDelays[i] = std::max (1, static_cast<int> (std::lrint (row.diffuserMs[i] * samplesPerDiffuserMs)));
}

float ReverbEngine::Entrance::reflect (float x, const ReverbStyle& row) noexcept
{
    auto sum = 0.0f;

    for (int tap = 0; tap < row.tapCount; ++tap)
        sum += row.tapGain[tap] * earlyLine.at (tapDelays[tap]);

    earlyLine.push (x);
    return sum;
}

float ReverbEngine::Entrance::diffuse (float x, float coefficient) noexcept
{
    for (int i = 0; i < ReverbStyle::numDiffusers; ++i) // Schroeder allpasses.
    {
        const auto delayed = diffusers[i].at (diffuserDelays[i]);
        // With a coefficient of 0.5, an impulse of 1 comes out as -0.5 at once, then 0.75, 0.375
        // and so on, one delay apart. The squares add up to 1, so the energy is kept while it
        // spreads in time.
        const auto inner = x + coefficient * delayed;
        diffusers[i].push (inner);
        x = delayed - coefficient * inner;
    }

    return x;
}

void ReverbEngine::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    // The glide takes one step per update, so its rate is the sample rate over 32: 1500 Hz at 48
    // kHz.
    glideWeight = static_cast<float> (tsq::onePoleWeightForMs (glideMs, sampleRate / framesPerUpdate));

    spring.prepare (sampleRate);
    network.prepare (sampleRate);

    for (auto& entrance : entrances)
        entrance.prepare (sampleRate);

    // Comes last, as it needs the new rate and resets what was prepared above.
    setStyle (0);
}

void ReverbEngine::reset() noexcept
{
    spring.reset();
    network.reset();
    // Makes the next frame update the controls. The smoothed values still glide on from where they
    // were, as the jump is requested by setStyle and not here.
    framesUntilUpdate = 0;

    for (int channel = 0; channel < 2; ++channel)
    {
        entrances[channel].reset();
        tone[channel].reset();
    }
}

void ReverbEngine::setStyle (int index) noexcept
{
    styleIndex = index;
    style = &ReverbStyle::get (index);

    const auto samplesPerMs = 0.001 * sampleRate;
    entrances[0].setStyle (*style, samplesPerMs, samplesPerMs);
    entrances[1].setStyle (*style, rightTapStretch * samplesPerMs, rightDiffuserStretch * samplesPerMs);
    network.setStyle (*style);

    for (auto& filter : tone)
        filter.setCornerHz (std::min<double> (tsq::maxCutoffRatio * sampleRate, style->toneHz), sampleRate);

    reset();
    isFirstUpdate = true;
    fadeIn = 0.0f;
}

void ReverbEngine::process (float* left, float* right, int numSamples) noexcept
{
    // Applied to the input, ahead of all the delays, so that a sudden start does not ring on in
    // the tail.
    applyFadeIn (left, right, numSamples);

    if (style->isSpring)
        spring.process (left, right, numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        // The countdown carries over between calls, so the updates keep their distance of 32
        // frames whatever the block size.
        if (framesUntilUpdate == 0)
            updateControls();

        --framesUntilUpdate;
        processFrame (left[i], right[i]);
    }
}

void ReverbEngine::applyFadeIn (float* left, float* right, int numSamples) noexcept
{
    for (int i = 0; i < numSamples && fadeIn < 1.0f; ++i)
    {
        fadeIn = std::min (fadeIn + static_cast<float> (1.0 / (fadeInSeconds * sampleRate)), 1.0f);

        const auto smoothstep = fadeIn * fadeIn * (3.0f - 2.0f * fadeIn);
        left[i] *= smoothstep;
        right[i] *= smoothstep;
    }
}

void ReverbEngine::updateControls() noexcept
{
    if (isFirstUpdate) // Assigned, not glided with a weight of 1, so that no bad value outlives a prepare.
    {
        smoothed = controls;
        inputGain = 1.0f - controls.freeze;
    }

    smoothed.size += (controls.size - smoothed.size) * glideWeight;
    smoothed.damping += (controls.damping - smoothed.damping) * glideWeight;
    smoothed.freeze += (controls.freeze - smoothed.freeze) * glideWeight;

    // The glide alone just creeps towards its target. The snap, about 310 ms after a switch, lands
    // on it, so that a full freeze aims the input gain at exactly 0.
    if (std::abs (controls.freeze - smoothed.freeze) < freezeSnap)
        smoothed.freeze = controls.freeze;

    const auto decaySeconds = style->decaySeconds (smoothed.size);
    network.steer ({ .decaySeconds = decaySeconds,
                     .highDecaySeconds = decaySeconds * style->highDecayRatio (smoothed.damping),
                     .freeze = smoothed.freeze },
                   framesPerUpdate, isFirstUpdate);

    // Measured from the gain actually reached, so rounding in the ramp does not build up from one
    // update to the next.
    inputGainStep = (1.0f - smoothed.freeze - inputGain) / framesPerUpdate;
    framesUntilUpdate = framesPerUpdate;
    isFirstUpdate = false;
}

void ReverbEngine::processFrame (float& left, float& right) noexcept
{
    inputGain += inputGainStep;
    std::array<float, 2> wet { left, right }, direct {};

    for (int channel = 0; channel < 2; ++channel)
    {
        // The gain sits behind the early line and the diffusers, so a freeze also holds back what
        // they still contain. The early line takes the plain input, and must read it before the
        // next line replaces it with the diffused signal.
        const auto early = inputGain * entrances[channel].reflect (wet[channel], *style);
        wet[channel] = inputGain * entrances[channel].diffuse (wet[channel], style->diffusion);
        direct[channel] = style->diffusedLevel * wet[channel] + style->earlyLevel * early;
    }

    network.process (wet[0], wet[1]);
    wet = { wet[0] + direct[0], wet[1] + direct[1] };

    // A width of 0 gives mono and 1 changes nothing. At 0.5, a left of 1 and a right of 0 become
    // 0.75 and 0.25.
    const auto mid = 0.5f * (wet[0] + wet[1]), side = 0.5f * (wet[0] - wet[1]) * style->width;
    wet = { mid + side, mid - side };

    if (style->toneHz < toneOffFromHz)
        wet = { tone[0].lowPass (wet[0]), tone[1].lowPass (wet[1]) };

    left = wet[0] * style->outputGain;
    right = wet[1] * style->outputGain;
}
