#pragma once

#include "plugins/amp/dsp/engine/Follower.h"
#include "shared/dsp/OnePole.h"

#include <algorithm>
#include <cmath>

// The three drive circuits. Signals are in volts; drive and tone run from 0 to 1.
namespace amp
{
/** Overdrive: the clipped mids and highs are added to the clean signal, as by diodes in a feedback loop. */
class Pedal808
{
public:
    void configure (float drive, float tone, double rate) noexcept;

    float process (float x) noexcept
    {
        const auto v = pre.highPass (x) * driveGain;
        return toneLp.lowPass (x + diodeVolts * v / std::sqrt (v * v + 1.0f));
    }

private:
    static constexpr float diodeVolts = 0.55f;

    tsq::OnePole pre, toneLp;
    float driveGain = 1.0f;
};

/** Fuzz: three lopsided transistor stages, the second of which loses its bias under a loud signal. */
class BenderPedal
{
public:
    void configure (float drive, float tone, double rate) noexcept;

    float process (float x) noexcept
    {
        const auto first = clip (firstGain * inputHp.highPass (inputLp.lowPass (x)));
        const auto driven = couplingHp.highPass (first) * driveGain;
        const auto overload = std::clamp ((std::abs (driven) - 1.0f) * overloadPerVolt, 0.0f, maxOverload);
        const auto second = clip (secondGain * driven - biasPerOverload * bias.follow (overload));
        const auto third = clip (thirdGain * second + thirdBias) - clip (thirdBias);
        return outputHp.highPass (toneLp.lowPass (third)) * trim;
    }

private:
    static constexpr float firstGain = 5.0f, secondGain = 0.6f, thirdGain = 2.6f, thirdBias = 0.25f;
    static constexpr float overloadPerVolt = 0.25f, maxOverload = 3.0f, biasPerOverload = 0.22f;
    static constexpr float trim = 0.7079458f; // -3 dB

    static float clip (float v) noexcept
    {
        constexpr float ceiling = 0.75f;
        return v > 0.0f ? ceiling * v / (v + ceiling) : v / std::sqrt (v * v + 1.0f);
    }

    tsq::OnePole inputLp, inputHp, couplingHp, toneLp, outputHp;
    Follower bias;
    float driveGain = 1.0f;
};

/** Distortion: a slow op-amp with two gain legs, driven into its rails and then into a pair of diodes. */
class RodentPedal
{
public:
    void configure (float drive, float tone, double rate) noexcept;

    float process (float x) noexcept
    {
        const auto boost = leg1.highPass (x) * leg1Gain + leg2.highPass (x) * leg2Gain;
        const auto wanted = std::clamp (bandwidth.lowPass (feedback.lowPass (boost) + x), -railVolts, railVolts);
        opAmpVolts += std::clamp (wanted - opAmpVolts, -slewVoltsPerSample, slewVoltsPerSample);

        const auto square = opAmpVolts * opAmpVolts * (1.0f / (diodeVolts * diodeVolts));
        const auto clipped = opAmpVolts / std::sqrt (std::sqrt (square * square + 1.0f));
        return outputHp.highPass (toneLp.lowPass (clipped)) * trim;
    }

private:
    static constexpr float railVolts = 4.5f, diodeVolts = 0.62f;
    static constexpr float trim = 0.8912509f; // -1 dB

    tsq::OnePole leg1, leg2, feedback, bandwidth, toneLp, outputHp;
    float leg1Gain = 0.0f, leg2Gain = 0.0f;
    float slewVoltsPerSample = 0.0f;
    float opAmpVolts = 0.0f;
};
} // namespace amp
