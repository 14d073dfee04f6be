/*
 * Distorts one band in place, block by block: the curve's output minus the input is scaled by the
 * mix, DC-blocked and added back to the input, then the level is applied and the meter updated.
 * Gains and mix ramp from the snapshot reached at the end of the last block to the target, and
 * process() makes the two equal once its channels are done. prepare() has to come first, as it
 * sizes the scratch buffers and gives each channel its own blocker.
 */
#include "plugins/drive/dsp/BandShaper.h"

namespace drive
{
namespace
{
constexpr float meterDecaySeconds = 0.12f;
constexpr double inaudible = 1.0e-6;

/** A straight line across a block, arriving with its last sample. */
class Ramp
{
public:
    // From 0 to 1 over 4 samples gives 0.25, 0.5, 0.75 and 1, so the next block can start from 1
    // without repeating it.
    Ramp (float from, float to, int length) noexcept : start (from), step ((to - from) / static_cast<float> (length)) {}

    float operator[] (int i) const noexcept { return start + step * static_cast<float> (i + 1); }

private:
    float start, step;
};

int lengthOf (std::span<const float> samples) noexcept { return static_cast<int> (samples.size()); }

/** Cutting a blocker off would step the output by the offset it holds, and thump when the shaper returns. */
void letRingOut (std::span<float> samples, tsq::DcBlocker& blocker) noexcept
{
    // The offset still held is too small to hear, so the blocker is cleared and the samples stay
    // as they are.
    if (std::abs (blocker.lastOut - blocker.lastIn) < inaudible)
    {
        blocker.reset();
        return;
    }

    for (auto& sample : samples)
        sample += static_cast<float> (blocker.process (0.0));
}
} // namespace

void BandShaper::prepare (double newSampleRate, int maxBlock, int numChannels)
{
    sampleRate = static_cast<float> (newSampleRate);
    // Sized for the largest block, since process() writes here without growing the buffers.
    distortion.resize (maxBlock);
    fadingOut.resize (maxBlock);
    dcBlockers.resize (numChannels);

    for (auto& blocker : dcBlockers)
        blocker.prepare (newSampleRate);
}

void BandShaper::reset() noexcept
{
    for (auto& blocker : dcBlockers)
        blocker.reset();
}

void BandShaper::process (const juce::dsp::AudioBlock<float>& block) noexcept
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        const std::span samples (block.getChannelPointer (channel), block.getNumSamples());

        // Both ends count: a band that has just been switched off still has a reached mix above
        // zero, and needs this block to ramp down before its blocker rings out.
        if (reached.wet > 0.0f || target.wet > 0.0f)
            addDistortion (samples, dcBlockers[channel]);
        else
            letRingOut (samples, dcBlockers[channel]);

        applyLevel (samples);
    }

    // Only after the loop, as every channel has to ramp between the same two snapshots.
    reached = target;
    updateMeter (block);
}

void BandShaper::addDistortion (std::span<float> samples, tsq::DcBlocker& blocker) noexcept
{
    const auto length = lengthOf (samples);
    renderDistortion (target, samples, distortion.data());

    // Both curves run over the same input and are crossfaded: halfway through, 0.2 from the old
    // one and 0.6 from the new one give 0.4.
    if (target.type != reached.type)
    {
        renderDistortion (reached, samples, fadingOut.data());
        const Ramp share (0.0f, 1.0f, length);

        for (int i = 0; i < length; ++i)
            distortion[i] = fadingOut[i] + share[i] * (distortion[i] - fadingOut[i]);
    }

    for (int i = 0; i < length; ++i)
        samples[i] += static_cast<float> (blocker.process (distortion[i]));
}

// Only the curve comes from `shape`. The ramps come from the members, so the two renders of a
// crossfade share the same gains and mix.
void BandShaper::renderDistortion (const BandSnapshot& shape, std::span<const float> samples,
                                   float* output) const noexcept
{
    const auto length = lengthOf (samples);
    const Ramp pre (reached.pre, target.pre, length);
    const Ramp post (reached.post, target.post, length);
    const Ramp wet (reached.wet, target.wet, length);

    withShaper (shape,
                [=] (auto shaper)
                {
                    for (int i = 0; i < length; ++i)
                        output[i] = (shaper (samples[i], pre[i], post[i]) - samples[i]) * wet[i];
                });
}

void BandShaper::applyLevel (std::span<float> samples) const noexcept
{
    const auto length = lengthOf (samples);
    const Ramp gain (reached.gain, target.gain, length);

    for (int i = 0; i < length; ++i)
        samples[i] *= gain[i];
}

void BandShaper::updateMeter (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const auto range = block.findMinAndMax();
    // A range from -0.8 to 0.5 gives a peak of 0.8. An infinite peak must not get through, as no
    // decay would ever bring the meter down again.
    const auto peak = tsq::finiteOrZero (std::max (-range.getStart(), range.getEnd()));
    const auto seconds = static_cast<float> (block.getNumSamples()) / sampleRate;

    meter = std::max (meter * std::exp (-seconds / meterDecaySeconds), peak);
}
} // namespace drive
