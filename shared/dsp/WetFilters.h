#pragma once

#include <juce_dsp/juce_dsp.h>

namespace tsq
{
/** The low cut and the high cut on a stereo wet signal: Butterworth, 12 dB an octave, with gliding corners. */
class WetFilters
{
public:
    /** Starts at the corners that were set last. */
    void prepare (double sampleRate)
    {
        maxCornerHz = maxCornerRatio * static_cast<float> (sampleRate);
        lowCut.filter.setType (juce::dsp::StateVariableTPTFilterType::highpass);
        samplesToStep = 0;

        for (auto* cut : { &lowCut, &highCut })
        {
            cut->cornerHz.reset (sampleRate, glideSeconds);
            cut->filter.prepare ({ sampleRate, 1, 2 });
        }
    }

    void reset() noexcept
    {
        lowCut.filter.reset();
        highCut.filter.reset();
    }

    void setCornersHz (float lowCutHz, float highCutHz) noexcept
    {
        lowCut.cornerHz.setTargetValue (lowCutHz);
        highCut.cornerHz.setTargetValue (highCutHz);
    }

    void process (float& left, float& right) noexcept
    {
        if (--samplesToStep < 0)
            stepCorners();

        left = highCut.filter.processSample (0, lowCut.filter.processSample (0, left));
        right = highCut.filter.processSample (1, lowCut.filter.processSample (1, right));
    }

private:
    static constexpr double glideSeconds = 0.04;
    static constexpr int stepSamples = 16;
    static constexpr float maxCornerRatio = 0.45f; // The prewarp diverges at half the sample rate.

    struct Cut
    {
        juce::dsp::StateVariableTPTFilter<float> filter;
        juce::SmoothedValue<float> cornerHz { 1000.0f };
    };

    void stepCorners() noexcept
    {
        samplesToStep = stepSamples - 1;

        for (auto* cut : { &lowCut, &highCut })
        {
            if (const auto hz = std::min (cut->cornerHz.getCurrentValue(), maxCornerHz);
                hz != cut->filter.getCutoffFrequency())
                cut->filter.setCutoffFrequency (hz);

            cut->cornerHz.skip (stepSamples);
        }
    }

    Cut lowCut, highCut;
    float maxCornerHz = 20000.0f;
    int samplesToStep = 0;
};
} // namespace tsq
