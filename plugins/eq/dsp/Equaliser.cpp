/*
 * Sends a block through the bands in slices of at most 128 samples. A slice is copied onto a bus,
 * the bands rework that bus in turn, and the result is mixed back over the block's own samples.
 */
#include "plugins/eq/dsp/Equaliser.h"

#include "shared/dsp/Numeric.h"

namespace eq
{
namespace
{
constexpr double outputGlideSeconds = 0.03;
} // namespace

void Equaliser::prepare (double sampleRate, int numChannels) noexcept
{
    for (auto& band : bands)
        band.prepare (sampleRate, numChannels);

    outputGainRamp.reset (sampleRate, outputGlideSeconds);
}

void Equaliser::reset() noexcept
{
    for (auto& band : bands)
        band.reset();
}

void Equaliser::setOutputGainDb (float db) noexcept { outputGainRamp.setTargetValue (tsq::dbToGain (db)); }

void Equaliser::process (juce::AudioBuffer<float>& block) noexcept
{
    // A block of 300 samples runs as slices of 128, 128 and 44, so the bus never has to grow.
    for (int start = 0; start < block.getNumSamples(); start += sliceSamples)
        processSlice (block.getWritePointer (0, start),
                      block.getNumChannels() > 1 ? block.getWritePointer (1, start) : nullptr,
                      std::min (sliceSamples, block.getNumSamples() - start));
}

void Equaliser::processSlice (float* left, float* right, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const Frame input { left[i], right != nullptr ? right[i] : 0.0f };
        // The members left out go back to zero, so no solo carries over from the slice before.
        bus[i] = { .input = input, .chain = input };
    }

    for (auto& band : bands)
        band.process (std::span (bus).first (numSamples));

    for (int i = 0; i < numSamples; ++i)
    {
        // The ramp advances once per sample, even under solo, and both channels share its value.
        const auto output = bus[i].chain * (outputGainRamp.getNextValue() * (1.0 - bus[i].soloLevel)) + bus[i].solo;
        left[i] = static_cast<float> (output.left);

        if (right != nullptr)
            right[i] = static_cast<float> (output.right);
    }
}
} // namespace eq
