#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace amp
{
/** Sums the host's channels to mono, drops what cannot be audio, and applies the input gain. */
class InputStage
{
public:
    struct Peaks
    {
        float beforeGain = 0.0f, afterGain = 0.0f;
    };

    void prepare (double sampleRate, float startGain)
    {
        gain.reset (sampleRate, rampSeconds);
        gain.setCurrentAndTargetValue (startGain);
    }

    Peaks process (const juce::AudioBuffer<float>& input, float* mono, float targetGain) noexcept
    {
        const auto* left = input.getReadPointer (0);
        const auto* right = input.getReadPointer (input.getNumChannels() > 1 ? 1 : 0);

        Peaks peaks;
        gain.setTargetValue (targetGain);

        for (int i = 0; i < input.getNumSamples(); ++i)
        {
            const auto sum = (left[i] + right[i]) * 0.5f;
            const auto x = std::abs (sum) < absurdLevel ? sum : 0.0f; // A NaN fails the comparison too.
            mono[i] = x * gain.getNextValue();

            peaks.beforeGain = std::max (peaks.beforeGain, std::abs (x));
            peaks.afterGain = std::max (peaks.afterGain, std::abs (mono[i]));
        }

        return peaks;
    }

private:
    static constexpr double rampSeconds = 0.02;
    static constexpr float absurdLevel = 32.0f; // 30 dB above full scale.

    juce::SmoothedValue<float> gain;
};
} // namespace amp
