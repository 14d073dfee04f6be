#include "plugins/eq/dsp/AnalyserFeed.h"

namespace eq
{
void AnalyserFeed::pushInput (const juce::AudioBuffer<float>& block) noexcept
{
    int numToEnd = 0, wrappedStart = 0, numWrapped = 0;
    analyserFifo.prepareToWrite (block.getNumSamples(), reservedStart, numToEnd, wrappedStart, numWrapped);
    numReserved = numToEnd + numWrapped;

    fillReserved (block, &AnalyserPair::pre);
}

void AnalyserFeed::pushOutput (const juce::AudioBuffer<float>& block) noexcept
{
    fillReserved (block, &AnalyserPair::post);
    analyserFifo.finishedWrite (numReserved);
}

void AnalyserFeed::fillReserved (const juce::AudioBuffer<float>& block, float AnalyserPair::*member) noexcept
{
    const auto* left = block.getReadPointer (0);
    const auto* right = block.getReadPointer (block.getNumChannels() - 1);

    for (int i = 0; i < numReserved; ++i)
        analyserRing[(reservedStart + i) % capacity].*member = 0.5f * (left[i] + right[i]);
}
} // namespace eq
