#pragma once

#include "shared/dsp/IntegerDelay.h"

#include <juce_dsp/juce_dsp.h>

namespace comp
{
/** Makes the signal that the detector hears: chooses its source, times it and filters it.
    Always two channels, whatever the main bus has; a mono source fills both. */
class KeyPath
{
public:
    struct Settings
    {
        float lowCutHz = 20.0f, highCutHz = 20000.0f;
        bool external = false;  // Holds only while the host feeds the side chain.
        bool lookahead = false; // The key leads the audio instead of being delayed with it.
    };

    void prepare (double sampleRate, int maxBlock, int lookaheadSamples);
    void reset() noexcept;

    void setSettings (const Settings& newSettings) noexcept { settings = newSettings; }

    /** Takes the input before and after the look-ahead delay. The key stays valid until the next call. */
    juce::AudioBuffer<float> process (const juce::AudioBuffer<float>& input,
                                      const juce::AudioBuffer<float>& delayedInput,
                                      const juce::AudioBuffer<float>& sidechain) noexcept;

private:
    void filter (juce::AudioBuffer<float>& key) noexcept;

    Settings settings;
    tsq::IntegerDelay sidechainDelay;

    // In double, so that no finite key can overflow them: their state never shows in the output to be reset.
    juce::dsp::StateVariableTPTFilter<double> highPass, lowPass;

    juce::AudioBuffer<float> keyBuffer;
    float maxCutoffHz = 0.0f;
};
} // namespace comp
