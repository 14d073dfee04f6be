#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace tsq
{
/** What a ducker listens to during one block: the side chain if it is asked for and connected, or else the input. */
class DuckKey
{
public:
    DuckKey (const juce::AudioBuffer<float>& input, const juce::AudioBuffer<float>& sidechain,
             bool wantsSidechain) noexcept
    {
        const auto& source = wantsSidechain && sidechain.getNumChannels() > 0 ? sidechain : input;
        left = source.getReadPointer (0);
        right = source.getReadPointer (source.getNumChannels() - 1);
    }

    float levelAt (int i) const noexcept { return 0.5f * (std::abs (left[i]) + std::abs (right[i])); }

private:
    const float* left = nullptr;
    const float* right = nullptr;
};
} // namespace tsq
