#pragma once

#include "shared/dsp/Numeric.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace tsq
{
/** The largest magnitude in any channel, or 0 where that is not finite: a meter that holds its peaks would stick. */
inline float finitePeakOf (const juce::AudioBuffer<float>& block, int start, int numSamples) noexcept
{
    return finiteOrZero (block.getMagnitude (start, numSamples));
}

inline float finitePeakOf (const juce::AudioBuffer<float>& block) noexcept
{
    return finitePeakOf (block, 0, block.getNumSamples());
}
} // namespace tsq
