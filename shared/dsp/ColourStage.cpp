/*
 * Adds saturation to a block as a signal of its own. A copy of the input is upsampled, reduced to
 * what the shaper adds, freed of DC, scaled by the amount and brought back down, then added to the
 * delayed input. The two paths must line up, so prepare derives their delays from the
 * oversampler's latency, and it must run before process. While the amount is zero, just the dry
 * delay runs.
 */
#include "shared/dsp/ColourStage.h"

#include "shared/dsp/Numeric.h"

namespace tsq
{
namespace
{
constexpr int factor = Oversampling4x::factor;

void keepOnlyWhatTheShaperAdds (float* samples, int numSamples, ColourStage::Shaper shaper) noexcept
{
    // Subtracting the shaper's output for silence keeps a bias from turning silence into a
    // constant offset.
    const auto atRest = fastTanh (shaper.bias);

    for (int i = 0; i < numSamples; ++i)
        samples[i] = (fastTanh (shaper.drive * samples[i] + shaper.bias) - atRest) * shaper.gain - samples[i];
}
} // namespace

void ColourStage::prepare (double sampleRate, int maxBlock, int numChannels)
{
    oversampler = std::make_unique<Oversampling4x> (numChannels, maxBlock);

    const auto filterLatency = static_cast<double> (oversampler->getLatencyInSamples());
    latency = static_cast<int> (std::ceil (filterLatency));
    dryDelay.prepare (numChannels, latency);
    // If the filters took 60.25 samples, the dry path would wait 61 and the wet path a further
    // 0.75 * 4 = 3 samples at the high rate.
    wetDelay.prepare (numChannels, juce::roundToInt ((latency - filterLatency) * factor));

    dc.resize (static_cast<size_t> (numChannels));

    for (auto& blocker : dc)
        blocker.prepare (factor * sampleRate);

    work.setSize (numChannels, maxBlock);
    idle = false;
    reset();
}

void ColourStage::reset() noexcept
{
    dryDelay.clear();
    clearColourPath();
}

void ColourStage::clearColourPath() noexcept
{
    // A reset may come before prepare has created the oversampler.
    if (oversampler != nullptr)
        oversampler->reset();

    wetDelay.clear();

    for (auto& blocker : dc)
        blocker.reset();
}

void ColourStage::process (juce::AudioBuffer<float>& block, float amountStart, float amountEnd, Shaper shaper) noexcept
{
    const auto wasIdle = std::exchange (idle, amountStart <= 0.0f && amountEnd <= 0.0f);

    if (idle)
    {
        // Cleared once, on entering the idle state, so that no old tail sounds when the amount
        // rises again.
        if (! wasIdle)
            clearColourPath();

        // Runs while idle as well, which keeps the latency constant and the history ready for the
        // next active block.
        dryDelay.process (block);
        return;
    }

    const auto numSamples = block.getNumSamples();
    const auto numChannels = std::min (block.getNumChannels(), work.getNumChannels());

    for (int channel = 0; channel < work.getNumChannels(); ++channel) // The oversampler wants all its channels.
    {
        if (channel < numChannels)
            work.copyFrom (channel, 0, block.getReadPointer (channel), numSamples);
        else
            work.clear (channel, 0, numSamples);
    }

    // The input has to be in work by now, because the dry delay overwrites the block.
    renderColour (numSamples, amountStart, amountEnd, shaper);
    dryDelay.process (block);

    for (int channel = 0; channel < numChannels; ++channel)
        block.addFrom (channel, 0, work.getReadPointer (channel), numSamples);
}

void ColourStage::renderColour (int numSamples, float amountStart, float amountEnd, Shaper shaper) noexcept
{
    auto low = juce::dsp::AudioBlock<float> (work).getSubBlock (0, static_cast<size_t> (numSamples));
    auto high = oversampler->processSamplesUp (low);

    const auto numHigh = factor * numSamples;
    const auto amountStep = static_cast<double> (amountEnd - amountStart) / numHigh;

    for (int channel = 0; channel < work.getNumChannels(); ++channel)
    {
        auto* samples = high.getChannelPointer (static_cast<size_t> (channel));
        keepOnlyWhatTheShaperAdds (samples, numHigh, shaper);

        auto& blocker = dc[channel];

        // With k + 1 the last sample lands on amountEnd, where the next block can take over. From
        // 0 to 1 over two host samples the steps are 1/8, 2/8 and so on to 1. The blocker comes
        // before the amount, so its memory does not see the ramp.
        for (int k = 0; k < numHigh; ++k)
            samples[k] = static_cast<float> (blocker.process (samples[k]) * (amountStart + (k + 1) * amountStep));

        wetDelay.process (channel, samples, numHigh);
    }

    // Writes through low into work, from which process adds the result to the block.
    oversampler->processSamplesDown (low);
}
} // namespace tsq
