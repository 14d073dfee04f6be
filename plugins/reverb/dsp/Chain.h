#pragma once

#include "plugins/reverb/dsp/PreDelay.h"
#include "plugins/reverb/dsp/Tank.h"
#include "shared/dsp/DuckKey.h"
#include "shared/dsp/Ducker.h"
#include "shared/dsp/WetFilters.h"

namespace reverb
{
/** The whole signal path: pre-delay, tank, cut filters, ducking and mix. Both channels run even on a mono bus. */
class Chain
{
public:
    void prepare (double sampleRate, int maxBlock, const Settings& settings);
    void reset() noexcept;

    /** In place, on one or two channels. Returns the peak of the wet signal, after ducking and before the mix. */
    float process (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain,
                   const Settings& settings) noexcept;

private:
    void setTargets (const Settings& settings) noexcept;
    void filterAndDuck (const tsq::DuckKey& key, int numSamples) noexcept;
    void foldToMono (int numSamples) noexcept;
    void mixInto (juce::AudioBuffer<float>& main) noexcept;

    PreDelay preDelay;
    Tank tank;
    tsq::WetFilters cutFilters;
    Ducker ducker;
    juce::SmoothedValue<float> mix;

    juce::AudioBuffer<float> wet;
    std::vector<float> styleGains;
};
} // namespace reverb
