/*
 * Produces the two-channel signal that the detector measures. It chooses between the main input
 * and the sidechain, and between their delayed and undelayed forms, then runs the choice through a
 * high-pass and a low-pass filter. The sidechain has a delay of its own, while the delayed input
 * comes from the caller.
 */
#include "plugins/comp/dsp/KeyPath.h"

#include "shared/dsp/CutoffLimit.h"
#include "shared/dsp/Numeric.h"

namespace comp
{
namespace
{
constexpr int numKeyChannels = 2;

// Fills both key channels whatever the source has: a mono source is repeated, and one without
// channels gives silence. Non-finite samples become zero, as they would otherwise stay in the
// filters' state and spoil later blocks.
void copyFinite (const juce::AudioBuffer<float>& source, juce::AudioBuffer<float>& key) noexcept
{
    for (int channel = 0; channel < numKeyChannels; ++channel)
    {
        auto* samples = key.getWritePointer (channel);

        if (source.getNumChannels() == 0)
        {
            std::fill_n (samples, key.getNumSamples(), 0.0f);
            continue;
        }

        const auto* from = source.getReadPointer (std::min (channel, source.getNumChannels() - 1));
        std::transform (from, from + key.getNumSamples(), samples, tsq::finiteOrZero);
    }
}
} // namespace

void KeyPath::prepare (double sampleRate, int maxBlock, int lookaheadSamples)
{
    const juce::dsp::ProcessSpec spec { sampleRate, static_cast<juce::uint32> (maxBlock), numKeyChannels };

    highPass.setType (juce::dsp::StateVariableTPTFilterType::highpass);
    lowPass.setType (juce::dsp::StateVariableTPTFilterType::lowpass);
    highPass.prepare (spec);
    lowPass.prepare (spec);

    maxCutoffHz = static_cast<float> (tsq::maxCutoffRatio * sampleRate);
    sidechainDelay.prepare (numKeyChannels, lookaheadSamples);
    keyBuffer.setSize (numKeyChannels, maxBlock);
}

void KeyPath::reset() noexcept
{
    sidechainDelay.clear();
    highPass.reset();
    lowPass.reset();
}

juce::AudioBuffer<float> KeyPath::process (const juce::AudioBuffer<float>& input,
                                           const juce::AudioBuffer<float>& delayedInput,
                                           const juce::AudioBuffer<float>& sidechain) noexcept
{
    // The returned buffer refers to keyBuffer's memory, so its contents last until the next call.
    juce::AudioBuffer<float> key (keyBuffer.getArrayOfWritePointers(), numKeyChannels, input.getNumSamples());
    // With the switch on but no sidechain channels, the main input is used instead.
    const auto isExternal = settings.external && sidechain.getNumChannels() > 0;

    // The delay runs whether it is heard or not, so that switching to it never replays old audio.
    copyFinite (sidechain, key);
    sidechainDelay.process (key);

    // Look-ahead takes the undelayed source, so the key runs ahead of the audio. Without it, an
    // external key needs no copy, as the buffer already holds the delayed sidechain; otherwise the
    // delayed input replaces it.
    if (settings.lookahead)
        copyFinite (isExternal ? sidechain : input, key);
    else if (! isExternal)
        copyFinite (delayedInput, key);

    filter (key);
    return key;
}

void KeyPath::filter (juce::AudioBuffer<float>& key) noexcept
{
    // Limited because the parameters' ranges do not depend on the sample rate, and a high cut of
    // 20 kHz can lie too close to or beyond half of a low one.
    highPass.setCutoffFrequency (std::min (settings.lowCutHz, maxCutoffHz));
    lowPass.setCutoffFrequency (std::min (settings.highCutHz, maxCutoffHz));

    auto* const* channels = key.getArrayOfWritePointers();

    for (int i = 0; i < key.getNumSamples(); ++i)
        for (int channel = 0; channel < numKeyChannels; ++channel)
        {
            auto& sample = channels[channel][i];
            sample = static_cast<float> (lowPass.processSample (channel, highPass.processSample (channel, sample)));
        }
}
} // namespace comp
