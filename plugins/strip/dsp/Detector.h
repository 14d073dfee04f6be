#pragma once

#include "shared/dsp/Numeric.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace strip
{
/** Reads the level of one frame at a time: of the side chain if there is one, else of the signal itself.

    A non-finite sample counts as silence. From the side chain it would never show in the output, so no reset would
    come to clear it from an envelope. */
class Detector
{
public:
    Detector (const juce::AudioBuffer<float>& signal, const juce::AudioBuffer<float>* sidechain) noexcept
    {
        const auto& source = sidechain != nullptr ? *sidechain : signal;
        left = source.getReadPointer (0);
        right = source.getReadPointer (source.getNumChannels() - 1); // The same as the left in mono.
    }

    float meanAt (int i) const noexcept { return 0.5f * magnitude (left[i]) + 0.5f * magnitude (right[i]); }
    float peakAt (int i) const noexcept { return std::max (magnitude (left[i]), magnitude (right[i])); }

private:
    static float magnitude (float x) noexcept { return std::abs (tsq::finiteOrZero (x)); }

    const float* left = nullptr;
    const float* right = nullptr;
};
} // namespace strip
