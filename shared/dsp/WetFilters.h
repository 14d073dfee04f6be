/*
 * Filters a stereo signal one sample at a time, first through the low cut and then through the
 * high cut. The corners glide towards their targets, but the coefficients are worked out afresh
 * only every 16 samples, and both channels share them while each keeps its own state. prepare must
 * come before process, since the glide and the coefficients depend on the sample rate.
 */
#pragma once

#include "shared/dsp/CutoffLimit.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <numbers>

namespace tsq
{
/** The low cut and the high cut on a stereo wet signal: Butterworth, 12 dB an octave, with gliding corners. */
class WetFilters
{
public:
    /** Starts at the corners that were set last. */
    void prepare (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        samplesToStep = 0;

        for (auto* cut : { &lowCut, &highCut })
        {
            cut->cornerHz.reset (sampleRate, glideSeconds);
            // No coefficients count as designed now, so the next step works them out for the new
            // rate even if the corner is the same.
            cut->designedHz = 0.0f;
        }

        reset();
    }

    // Clears the filters' memory only; a glide under way goes on.
    void reset() noexcept { lowCut.states = highCut.states = {}; }

    void setCornersHz (float lowCutHz, float highCutHz) noexcept
    {
        lowCut.cornerHz.setTargetValue (lowCutHz);
        highCut.cornerHz.setTargetValue (highCutHz);
    }

    void process (float& left, float& right) noexcept
    {
        if (--samplesToStep < 0)
        {
            samplesToStep = stepSamples - 1;
            lowCut.step (sampleRate);
            highCut.step (sampleRate);
        }

        left = highCut.process (0, lowCut.process (0, left).high).low;
        right = highCut.process (1, lowCut.process (1, right).high).low;
    }

private:
    static constexpr double glideSeconds = 0.04;
    static constexpr int stepSamples = 16;

    /** A trapezoidal state-variable filter. JUCE's is the same, but cannot be inlined into a loop. */
    struct Cut
    {
        struct Outputs
        {
            float low, high;
        };

        void step (double rate) noexcept
        {
            // A corner at rest keeps its exact value, so the tangent is computed only during a
            // glide or after prepare.
            if (const auto hz = cornerHz.getCurrentValue(); hz != designedHz)
            {
                designedHz = hz;
                // The ratio is limited because the tangent grows without bound towards half the
                // sample rate.
                g = static_cast<float> (std::tan (std::numbers::pi * std::min (hz / rate, maxCutoffRatio)));
                damping = g + std::numbers::sqrt2_v<float>;
                scale = 1.0f / (1.0f + g * damping);
            }

            cornerHz.skip (stepSamples);
        }

        Outputs process (size_t channel, float x) noexcept
        {
            auto& [s1, s2] = states[channel];
            // band and low depend on high within the same sample; scale solves that loop in closed
            // form, so no extra sample of delay is needed. With g = 1, damping is 2.414 and scale
            // 1 / 3.414 = 0.293.
            const auto high = scale * (x - s1 * damping - s2);
            const auto band = g * high + s1;
            const auto low = g * band + s2;

            s1 = g * high + band;
            s2 = g * band + low;
            return { low, high };
        }

        juce::SmoothedValue<float> cornerHz { 1000.0f };
        float designedHz = 0.0f;
        float g = 0.0f, damping = 0.0f, scale = 1.0f;
        std::array<std::array<float, 2>, 2> states {};
    };

    Cut lowCut, highCut;
    double sampleRate = 44100.0;
    int samplesToStep = 0;
};
} // namespace tsq
