#pragma once

#include "plugins/drive/dsp/Bands.h"

#include <juce_dsp/juce_dsp.h>

namespace drive
{
/** A chain of fourth-order Linkwitz-Riley crossovers, each splitting the upper output of the one before. Every band
    then passes the all-pass of each split that it has missed, so that the bands sum to a flat response. */
class BandSplitter
{
public:
    void prepare (double sampleRate, int numChannels);
    void reset() noexcept;

    /** Glides there, unless prepare() follows. */
    void setFrequencies (const PerCrossover<float>& hz) noexcept;

    /** Fills the start of each band's buffer. */
    void process (const juce::AudioBuffer<float>& input, PerBand<juce::AudioBuffer<float>>& bands) noexcept;

private:
    using Filter = juce::dsp::LinkwitzRileyFilter<float>;

    struct Split
    {
        void tune (float hz) noexcept;

        juce::SmoothedValue<float, juce::ValueSmoothingTypes::Multiplicative> frequencyHz;
        Filter crossover;
        std::vector<Filter> allpasses; // One for each band that has branched off earlier.
    };

    void glide (int numSamples) noexcept;
    PerBand<float> split (int channel, float x) noexcept;

    PerCrossover<Split> splits;
    float maxHz = 0.0f;
};
} // namespace drive
