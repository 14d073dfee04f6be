/*
 * Convolves the signal in place while keeping a ring of its recent input. A new response reaches
 * the sound in one of two ways: process() passes it to the running convolution, while
 * processOffline() builds a second convolution, feeds it the remembered input and crossfades to it
 * within the block. Both end in run(), which keeps the ring up to date for the next change.
 * prepare() must come first, as it creates the convolution and the ring.
 */
#include "plugins/amp/dsp/cabinet/CabConvolver.h"

#include "plugins/amp/dsp/cabinet/UserIR.h"

namespace amp
{
namespace
{
// JUCE transforms a whole partition in every call, however few samples it brings. With partitions of the host's
// largest block, a host that announces 4096 samples and sends 64 would pay forty times over.
constexpr int partitionSize = 256;

void convolve (juce::dsp::Convolution& convolution, float* samples, int numSamples) noexcept
{
    // A block of 600 samples goes through as 256, 256 and 88.
    for (int start = 0; start < numSamples; start += partitionSize)
    {
        juce::dsp::AudioBlock<float> chunk (&samples, 1, static_cast<size_t> (start),
                                            static_cast<size_t> (std::min (partitionSize, numSamples - start)));
        convolution.process (juce::dsp::ProcessContextReplacing<float> (chunk));
    }
}
} // namespace

void CabConvolver::prepare (double sampleRate)
{
    rate = sampleRate;
    // The extra sample makes up for the truncation and keeps the ring from being empty, which
    // remember() relies on when it wraps.
    history.assign (static_cast<size_t> (UserIR::maxSeconds * rate) + 1, 0.0f);
    oldest = 0;
    convolution = convolutionFromSlot();
}

void CabConvolver::reset() noexcept
{
    std::fill (history.begin(), history.end(), 0.0f);
    convolution->reset();
}

void CabConvolver::process (float* samples, int numSamples) noexcept
{
    slot.tryLoadInto (*convolution);
    run (samples, numSamples);
}

void CabConvolver::processOffline (float* samples, int numSamples)
{
    if (! slot.isFull())
        return run (samples, numSamples);

    auto pendingConvolution = convolutionFromSlot();
    // This has to precede run(), which adds the current block to the history; the new convolution
    // would otherwise hear that block twice.
    prime (*pendingConvolution);

    // A copy, because run() overwrites the samples that the new convolution also needs as input.
    std::vector<float> incoming (samples, samples + numSamples);
    convolve (*pendingConvolution, incoming.data(), numSamples);
    run (samples, numSamples);

    // For four samples the new response's share is 0.25, 0.5, 0.75 and 1, so the block ends wholly
    // on the new convolution and the swap below makes no step.
    for (int i = 0; i < numSamples; ++i)
        samples[i] += (incoming[i] - samples[i]) * static_cast<float> (i + 1) / static_cast<float> (numSamples);

    convolution = std::move (pendingConvolution);
}

std::unique_ptr<juce::dsp::Convolution> CabConvolver::convolutionFromSlot()
{
    auto fresh = std::make_unique<juce::dsp::Convolution> (backgroundThread);
    slot.loadInto (*fresh);
    fresh->prepare ({ rate, partitionSize, 1 }); // Completes the load before it returns.
    return fresh;
}

void CabConvolver::run (float* samples, int numSamples) noexcept
{
    // The input is stored first, since convolve() replaces it with the output.
    remember (samples, numSamples);
    convolve (*convolution, samples, numSamples);
}

void CabConvolver::remember (const float* samples, int numSamples) noexcept
{
    // With a ring of 10 and `oldest` at 8, five samples go in as two at the end and three at the
    // start, leaving `oldest` at 3. A block longer than the ring just laps it, and its latest
    // samples remain.
    for (auto left = static_cast<size_t> (numSamples); left > 0;)
    {
        const auto length = std::min (left, history.size() - oldest);
        std::copy_n (samples, length, history.data() + oldest);
        oldest = (oldest + length) % history.size();
        samples += length;
        left -= length;
    }
}

void CabConvolver::prime (juce::dsp::Convolution& fresh) const
{
    std::vector<float> past (history.size());
    // Unrolls the ring into order of time, oldest first. Only the state this leaves in `fresh`
    // matters; the output is dropped.
    std::rotate_copy (history.data(), history.data() + oldest, history.data() + history.size(), past.data());
    convolve (fresh, past.data(), static_cast<int> (past.size()));
}
} // namespace amp
