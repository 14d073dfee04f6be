#pragma once

#include <juce_dsp/juce_dsp.h>

#include <optional>
#include <span>

namespace amp
{
/** Takes a mono signal up to about 384 kHz and back, through half-band polyphase IIR filters. */
class Oversampler
{
public:
    void prepare (double hostRate, int maxBlock)
    {
        const size_t numStages = hostRate < 60000.0 ? 3 : hostRate < 120000.0 ? 2 : 1;

        filters.emplace (1, numStages, Filters::filterHalfBandPolyphaseIIR, /* isMaxQuality */ true,
                         /* useIntegerLatency */ true);
        filters->initProcessing (static_cast<size_t> (maxBlock));
    }

    void reset() noexcept { filters->reset(); }

    int getFactor() const noexcept { return static_cast<int> (filters->getOversamplingFactor()); }
    int getLatencySamples() const noexcept { return juce::roundToInt (filters->getLatencyInSamples()); }

    /** The oversampled signal, to be changed in place before down() is called. */
    std::span<float> up (const float* samples, int numSamples) noexcept
    {
        const auto block = filters->processSamplesUp ({ &samples, 1, static_cast<size_t> (numSamples) });
        return { block.getChannelPointer (0), block.getNumSamples() };
    }

    void down (float* samples, int numSamples) noexcept
    {
        juce::dsp::AudioBlock<float> block (&samples, 1, static_cast<size_t> (numSamples));
        filters->processSamplesDown (block);
    }

private:
    using Filters = juce::dsp::Oversampling<float>;

    std::optional<Filters> filters;
};
} // namespace amp
