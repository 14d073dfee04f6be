#include "plugins/drive/dsp/MultibandSaturator.h"

namespace drive
{
namespace
{
constexpr int numStages = 2;
constexpr int factor = 1 << numStages;
} // namespace

void MultibandSaturator::prepare (double sampleRate, int maxBlock, int numChannels)
{
    splitter.prepare (sampleRate, numChannels);

    for (int band = 0; band < numBands; ++band)
    {
        bandBuffers[band].setSize (numChannels, maxBlock);
        oversamplers[band] =
            std::make_unique<Oversampler> (numChannels, numStages, Oversampler::filterHalfBandPolyphaseIIR,
                                           /* isMaxQuality */ true, /* useIntegerLatency */ true);
        oversamplers[band]->initProcessing (maxBlock);
        shapers[band].prepare (factor * sampleRate, factor * maxBlock, numChannels);
    }

    reset();
}

void MultibandSaturator::reset() noexcept
{
    splitter.reset();

    for (int band = 0; band < numBands; ++band)
    {
        bandBuffers[band].clear();
        oversamplers[band]->reset();
        shapers[band].reset();
    }
}

MultibandSaturator::Block MultibandSaturator::renderBand (int band, int numSamples) noexcept
{
    // An idle band goes up too, or its phase would not match its neighbours'.
    const auto high = oversamplers[band]->processSamplesUp (Block (bandBuffers[band]).getSubBlock (0, numSamples));
    shapers[band].process (high);
    return high;
}

void MultibandSaturator::process (juce::AudioBuffer<float>& block) noexcept
{
    const auto numSamples = block.getNumSamples();
    splitter.process (block, bandBuffers);

    auto sum = renderBand (0, numSamples);

    for (int band = 1; band < numBands; ++band)
        sum.add (renderBand (band, numSamples));

    // Not straight into the block: the oversampler wants all its channels, and a host may hand over fewer.
    auto output = Block (bandBuffers.front()).getSubBlock (0, numSamples);
    oversamplers.front()->processSamplesDown (output);
    output.copyTo (block);
    output.clear();
}
} // namespace drive
