/*
 * Limits by looking ahead: peaks are found on an oversampled copy while the signal itself waits in
 * a delay. Each peak becomes a reduction that is held, released slowly and averaged, so the gain
 * is already down when the delayed peak comes out. All channels share one gain, which leaves the
 * stereo balance alone. prepare() must run before process(), as it creates the oversampler.
 */
#include "plugins/strip/dsp/TruePeakLimiter.h"

namespace strip
{
namespace
{
constexpr int factor = tsq::Oversampling4x::factor;
constexpr double lookaheadMs = 5.0;
constexpr double releaseMs = 60.0;
constexpr float negligibleReduction = 1.0e-6f;

// The way up takes about five samples more than half of the oversampler's round trip, which is all that the delay
// allows for. So the reduction is complete this much sooner, and is held this much longer.
constexpr int marginSamples = 8;
} // namespace

void TruePeakLimiter::prepare (const juce::dsp::ProcessSpec& spec)
{
    const auto numChannels = static_cast<int> (spec.numChannels);
    oversampler = std::make_unique<tsq::Oversampling4x> (numChannels, static_cast<int> (spec.maximumBlockSize));
    truePeaks.resize (spec.maximumBlockSize);

    const auto detectorLatency = static_cast<int> (std::ceil (0.5f * oversampler->getLatencyInSamples())) + 1;
    const auto lookahead =
        std::max (marginSamples, static_cast<int> (std::lrint (lookaheadMs * spec.sampleRate / 1000.0)));

    delay.prepare (numChannels, detectorLatency + lookahead);
    // At 48 kHz the lookahead is 240 samples, the hold 248 and the average 232. The hold outlasts
    // the average, which can therefore fill up with a peak's whole reduction.
    peakHold.prepare (lookahead + marginSamples);
    // At least one entry, since nextAverage() divides by the size.
    avgRing.resize (std::max (1, lookahead - marginSamples));
    release.setTimeMs (releaseMs, spec.sampleRate);
    reset();
}

void TruePeakLimiter::reset() noexcept
{
    // There is no oversampler until prepare() has run.
    if (oversampler != nullptr)
        oversampler->reset();

    delay.clear();
    peakHold.reset();
    release.reset();
    std::fill (avgRing.begin(), avgRing.end(), 0.0f);
    avgSum = 0.0;
    avgIndex = 0;
}

float TruePeakLimiter::process (juce::AudioBuffer<float>& buffer, float amountStart, float amountEnd) noexcept
{
    // Has to precede the delay, which replaces the buffer's contents with older samples.
    findTruePeaks (buffer);
    delay.process (buffer);

    auto* const* channels = buffer.getArrayOfWritePointers();
    const auto numSamples = buffer.getNumSamples();
    const auto amountSlope = (amountEnd - amountStart) / static_cast<float> (numSamples);
    auto largestReduction = 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto amount = amountStart + static_cast<float> (i + 1) * amountSlope;
        // The reduction is worked out even at amount 0, so the hold, release and average are
        // current when the limiter fades in.
        const auto reduction = nextReduction (truePeaks[i]) * amount;
        const auto gain = reduction > negligibleReduction ? 1.0f - reduction : 1.0f;

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        {
            const auto limited = channels[channel][i] * gain;
            // The clamp catches what the smoothed gain lets through. It waits for the full amount,
            // as during a fade it would clip the part of the signal meant to pass unlimited.
            channels[channel][i] = amount >= 1.0f ? std::clamp (limited, -ceiling, ceiling) : limited;
        }

        largestReduction = std::max (largestReduction, reduction);
    }

    return largestReduction;
}

void TruePeakLimiter::findTruePeaks (const juce::AudioBuffer<float>& buffer) noexcept
{
    const auto high = oversampler->processSamplesUp (buffer);
    std::fill_n (truePeaks.begin(), buffer.getNumSamples(), 0.0f);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto* samples = high.getChannelPointer (channel);

        // Each sample takes the largest of its oversampled values: with a factor of 4, sample 10
        // covers 40 to 43. Starting from the stored peak merges the channels.
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            auto peak = truePeaks[i];

            for (int phase = 0; phase < factor; ++phase)
                peak = std::max (peak, std::abs (samples[factor * i + phase]));

            truePeaks[i] = peak;
        }
    }
}

float TruePeakLimiter::nextReduction (float truePeak) noexcept
{
    // The reduction is the part of the gain to remove: a peak at twice the ceiling gives 0.5.
    const auto held = peakHold.push (truePeak > ceiling ? 1.0f - ceiling / truePeak : 0.0f);
    const auto released = std::max (held, release.lowPass (held)); // Rises at once, falls slowly.

    // Tiny values are set to zero, so the release ends instead of shrinking on without end.
    release.state = released < negligibleReduction ? 0.0f : released;
    return nextAverage (release.state);
}

float TruePeakLimiter::nextAverage (float reduction) noexcept
{
    // A running sum: the new value goes in and the one it replaces in the ring goes out. With 232
    // entries, a step from 0 to 0.5 has reached 0.25 after 116 samples, a straight ramp.
    avgSum += static_cast<double> (reduction) - std::exchange (avgRing[avgIndex], reduction);

    if (++avgIndex == avgRing.size())
        avgIndex = 0;

    // Rounding left in the running sum could push the average slightly outside 0 to 1.
    return std::clamp (static_cast<float> (avgSum / static_cast<double> (avgRing.size())), 0.0f, 1.0f);
}
} // namespace strip
