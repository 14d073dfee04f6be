#pragma once

#include "shared/dsp/IntegerDelay.h"
#include "shared/dsp/OnePole.h"
#include "shared/dsp/Oversampling4x.h"
#include "shared/dsp/SlidingMax.h"

namespace strip
{
/** A look-ahead limiter that finds its peaks at four times the rate, so that those between the samples count.

    The reduction that a peak needs is held, released, and then averaged over the look-ahead. It thus rises along a
    straight line and is complete when the peak leaves the delay. A reduction is the share of the signal to remove. */
class TruePeakLimiter
{
public:
    static constexpr float ceiling = 0.96605f; // -0.3 dBFS

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    /** The amount ramps across the block: 0 only delays, and 1 guarantees the ceiling.
        Returns the largest reduction. */
    float process (juce::AudioBuffer<float>& buffer, float amountStart, float amountEnd) noexcept;

    int getLatencySamples() const noexcept { return delay.getDelay(); }

private:
    void findTruePeaks (const juce::AudioBuffer<float>& buffer) noexcept;
    float nextReduction (float truePeak) noexcept;
    float nextAverage (float reduction) noexcept;

    std::unique_ptr<tsq::Oversampling4x> oversampler; // Only its way up is used.
    std::vector<float> truePeaks;                     // One for each frame of the block.
    tsq::IntegerDelay delay;
    tsq::SlidingMax peakHold;
    tsq::OnePole release;

    std::vector<float> avgRing;
    double avgSum = 0.0;
    size_t avgIndex = 0;
};
} // namespace strip
