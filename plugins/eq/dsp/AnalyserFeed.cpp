/*
 * Fills one reservation of the queue in two passes, input then output, and publishes it after the
 * second, so the reader gets complete pairs.
 */
#include "plugins/eq/dsp/AnalyserFeed.h"

namespace eq
{
void AnalyserFeed::pushInput (const juce::AudioBuffer<float>& block) noexcept
{
    numReserved = analyserFifo.reserve (block.getNumSamples());
    fillReserved (block, &AnalyserPair::pre);
}

void AnalyserFeed::pushOutput (const juce::AudioBuffer<float>& block) noexcept
{
    fillReserved (block, &AnalyserPair::post);
    analyserFifo.publish (numReserved);
}

void AnalyserFeed::fillReserved (const juce::AudioBuffer<float>& block, float AnalyserPair::*member) noexcept
{
    const auto* left = block.getReadPointer (0);
    // With one channel this is the left one again, and the average equals it.
    const auto* right = block.getReadPointer (block.getNumChannels() - 1);

    for (int i = 0; i < numReserved; ++i)
        analyserFifo.reserved (i).*member = 0.5f * (left[i] + right[i]);
}
} // namespace eq
