#pragma once

#include "plugins/drive/dsp/BandShaper.h"
#include "plugins/drive/dsp/BandSplitter.h"

namespace drive
{
/** Splits at the host's rate, shapes each band at four times that, and comes down once with the bands' sum. */
class MultibandSaturator
{
public:
    void prepare (double sampleRate, int maxBlock, int numChannels);
    void reset() noexcept;

    void setCrossovers (const PerCrossover<float>& hz) noexcept { splitter.setFrequencies (hz); }
    void setBand (int band, const BandSettings& settings) noexcept { shapers[band].setSettings (settings); }

    void process (juce::AudioBuffer<float>& block) noexcept;

    int getLatencySamples() const noexcept { return juce::roundToInt (oversamplers.front()->getLatencyInSamples()); }
    float getMeter (int band) const noexcept { return shapers[band].getMeter(); }

private:
    using Block = juce::dsp::AudioBlock<float>;
    using Oversampler = juce::dsp::Oversampling<float>;

    /** Returns the shaped band at the high rate, in its oversampler's own buffer. */
    Block renderBand (int band, int numSamples) noexcept;

    BandSplitter splitter;
    PerBand<juce::AudioBuffer<float>> bandBuffers;
    PerBand<std::unique_ptr<Oversampler>> oversamplers;
    PerBand<BandShaper> shapers;
};
} // namespace drive
