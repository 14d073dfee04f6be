#include "plugins/reverb/dsp/Chain.h"

#include "shared/dsp/BlockPeak.h"

namespace reverb
{
void Chain::prepare (double sampleRate, int maxBlock, const Settings& settings)
{
    constexpr double mixRampSeconds = 0.03;
    setTargets (settings); // First, so a restored project starts at its values instead of gliding there.

    preDelay.prepare (sampleRate);
    tank.prepare (sampleRate, settings);
    cutFilters.prepare (sampleRate);
    ducker.prepare (sampleRate);
    mix.reset (sampleRate, mixRampSeconds);

    wet.setSize (2, maxBlock);
    styleGains.resize (static_cast<size_t> (maxBlock));
}

void Chain::reset() noexcept
{
    preDelay.reset();
    tank.reset();
    cutFilters.reset();
}

void Chain::setTargets (const Settings& settings) noexcept
{
    preDelay.setTimeMs (settings.preDelayMs);
    tank.setTargets (settings);
    cutFilters.setCornersHz (settings.lowCutHz, settings.highCutHz);
    ducker.beginBlock (settings.duckPercent, settings.duckReleaseMs);
    mix.setTargetValue (settings.mix);
}

float Chain::process (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain,
                      const Settings& settings) noexcept
{
    const auto numSamples = main.getNumSamples();
    const auto isMono = main.getNumChannels() == 1;
    auto *left = wet.getWritePointer (0), *right = wet.getWritePointer (1);

    setTargets (settings);
    std::copy_n (main.getReadPointer (0), numSamples, left);
    std::copy_n (main.getReadPointer (isMono ? 0 : 1), numSamples, right);

    preDelay.process (left, right, numSamples);
    tank.process (left, right, styleGains.data(), numSamples);
    filterAndDuck ({ main, sidechain, settings.duckFromSidechain }, numSamples);

    if (isMono)
        foldToMono (numSamples);

    mixInto (main);
    return tsq::finitePeakOf (wet, 0, numSamples);
}

void Chain::filterAndDuck (const tsq::DuckKey& key, int numSamples) noexcept
{
    auto *left = wet.getWritePointer (0), *right = wet.getWritePointer (1);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto gain = styleGains[i] * ducker.next (key.levelAt (i));
        cutFilters.process (left[i], right[i]);
        left[i] *= gain;
        right[i] *= gain;
    }
}

void Chain::foldToMono (int numSamples) noexcept
{
    wet.addFrom (0, 0, wet, 1, 0, numSamples);
    wet.applyGain (0, 0, numSamples, 0.5f);
}

void Chain::mixInto (juce::AudioBuffer<float>& main) noexcept
{
    const auto mixAtStart = mix;

    for (int channel = 0; channel < main.getNumChannels(); ++channel)
    {
        auto* samples = main.getWritePointer (channel);
        const auto* wetSamples = wet.getReadPointer (channel);
        auto ramp = mixAtStart;

        for (int i = 0; i < main.getNumSamples(); ++i)
            samples[i] += ramp.getNextValue() * (wetSamples[i] - samples[i]);

        mix = ramp;
    }
}
} // namespace reverb
