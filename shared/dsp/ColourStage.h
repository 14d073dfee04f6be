#pragma once

#include "shared/dsp/DcBlocker.h"
#include "shared/dsp/IntegerDelay.h"
#include "shared/dsp/Oversampling4x.h"

namespace tsq
{
/** Saturation at four times the rate. Only what the shaper adds is oversampled; the signal itself is merely delayed,
    so it keeps its treble and the stage keeps its latency while the amount is zero. */
class ColourStage
{
public:
    /** s(x) = (tanh (drive x + bias) - tanh (bias)) gain */
    struct Shaper
    {
        float drive = 1.0f, bias = 0.0f, gain = 1.0f;
    };

    void prepare (double sampleRate, int maxBlock, int numChannels);
    void reset() noexcept;

    /** The amount ramps across the block: 0 gives the delayed input, 1 the shaped signal. */
    void process (juce::AudioBuffer<float>& block, float amountStart, float amountEnd, Shaper shaper) noexcept;

    int getLatencySamples() const noexcept { return latency; }

private:
    void clearColourPath() noexcept;
    void renderColour (int numSamples, float amountStart, float amountEnd, Shaper shaper) noexcept;

    std::unique_ptr<Oversampling4x> oversampler;
    IntegerDelay dryDelay;
    IntegerDelay wetDelay; // At the high rate: rounds the oversampler's latency up to whole host samples.
    std::vector<DcBlocker> dc;
    juce::AudioBuffer<float> work;
    int latency = 0;
    bool idle = false;
};
} // namespace tsq
