/*
 * Adds a small room to a mono signal. The input is band-limited into the `feed` ring, from which
 * each side takes five delayed taps, and one of those taps also drives a network of four
 * recirculating lines that forms the tail. The dry signal itself is never filtered; only the
 * room's part follows the ramped amount. prepare() must run before anything else, because it sizes
 * the rings that reset() clears and process() indexes.
 */
#include "plugins/amp/dsp/SmallRoom.h"

#include <bit>

namespace
{
constexpr double lowCutHz = 170.0, highCutHz = 6500.0;

constexpr double feedSeconds = 0.05;
constexpr double leftTapSeconds[] { 0.0031, 0.0067, 0.0113, 0.0189, 0.0293 };
constexpr double rightTapSeconds[] { 0.0043, 0.0081, 0.0139, 0.0217, 0.0331 };
constexpr float tapGains[] { 0.5f, -0.42f, 0.36f, 0.28f, -0.22f };

constexpr int networkTap = 1; // Of the left side.
constexpr float networkGain = 0.35f;
constexpr double lineSeconds[] { 0.0173, 0.0211, 0.0257, 0.0319 };
constexpr double decaySeconds = 0.38; // By 60 dB.
constexpr double dampingHz = 3800.0;

constexpr double amountRampSeconds = 0.03;
constexpr float fullAmountGain = 0.85f;
constexpr float monoSumGain = 0.7f; // The sides are uncorrelated, so their powers add.
} // namespace

void SmallRoom::prepare (double sampleRate, float startAmount)
{
    const auto samplesIn = [=] (double seconds) { return static_cast<size_t> (seconds * sampleRate); };

    lowCut.setCornerHz (lowCutHz, sampleRate);
    highCut.setCornerHz (highCutHz, sampleRate);
    // The feed has to outlast the longest tap, 0.0331 s. At 48 kHz that tap is 1588 samples, and
    // the 2400 of feedSeconds round up to 4096, a power of two, as the masks in tap() and
    // process() need.
    feed.resize (std::bit_ceil (samplesIn (feedSeconds)));
    std::ranges::transform (leftTapSeconds, leftDelays.begin(), samplesIn);
    std::ranges::transform (rightTapSeconds, rightDelays.begin(), samplesIn);

    for (int i = 0; i < numLines; ++i)
    {
        lines[i].ring.resize (samplesIn (lineSeconds[i]));
        lines[i].damping.setCornerHz (dampingHz, sampleRate);
        // Each pass through a line loses its share of 60 dB, so a longer line loses more per pass
        // and all decay at the same rate: 0.0173 s gives 0.73, and 0.0319 s gives 0.56. Damping
        // shortens the high frequencies further.
        lines[i].feedback = static_cast<float> (std::pow (0.001, lineSeconds[i] / decaySeconds));
    }

    amount.reset (sampleRate, amountRampSeconds);
    amount.setCurrentAndTargetValue (startAmount);
    reset();
}

void SmallRoom::reset() noexcept
{
    lowCut.reset();
    highCut.reset();
    std::ranges::fill (feed, 0.0f);
    feedPosition = 0;

    for (auto& line : lines)
    {
        std::ranges::fill (line.ring, 0.0f);
        line.position = 0;
        line.damping.reset();
    }
}

void SmallRoom::process (const float* dry, juce::AudioBuffer<float>& output, float targetAmount) noexcept
{
    auto* const* channels = output.getArrayOfWritePointers();
    const auto isStereo = output.getNumChannels() > 1;
    amount.setTargetValue (targetAmount);

    for (int i = 0; i < output.getNumSamples(); ++i)
    {
        // The position moves before the write, so a delay of 0 would read the newest sample. Where
        // tap() subtracts past zero, the unsigned result wraps and the mask brings it back into
        // the ring.
        feedPosition = (feedPosition + 1) & (feed.size() - 1);
        feed[feedPosition] = highCut.lowPass (lowCut.highPass (dry[i]));

        // The tail starts after the early tap and then the shortest line, 6.7 + 17.3 = 24 ms
        // behind the dry signal.
        const auto tail = stepNetwork (networkGain * tap (leftDelays[networkTap]));
        // Each side hears its own pair of lines and its own tap times, which is what makes the two
        // differ.
        const auto left = (tail[0] - tail[2]) + earlyReflections (leftDelays);
        const auto right = (tail[1] - tail[3]) + earlyReflections (rightDelays);
        const auto gain = amount.getNextValue() * fullAmountGain;

        if (isStereo)
        {
            // In stereo, `dry` must not be the output's first channel, as the next line reads
            // dry[i] again after this write.
            channels[0][i] = dry[i] + left * gain;
            channels[1][i] = dry[i] + right * gain;
        }
        else
        {
            // Two uncorrelated sides of equal power add up to twice the power, and 0.7 squared
            // brings that to 0.98 of one side's.
            channels[0][i] = dry[i] + (left + right) * monoSumGain * gain;
        }
    }
}

float SmallRoom::earlyReflections (const TapDelays& delays) const noexcept
{
    auto sum = 0.0f;

    for (int i = 0; i < tapsPerSide; ++i)
        sum += tapGains[i] * tap (delays[i]);

    return sum;
}

std::array<float, SmallRoom::numLines> SmallRoom::stepNetwork (float input) noexcept
{
    std::array<float, numLines> outputs {};

    // All four lines are read before any is written, since what goes back into each depends on the
    // sum of all.
    for (int i = 0; i < numLines; ++i)
        outputs[i] = lines[i].damping.lowPass (lines[i].ring[lines[i].position]) * lines[i].feedback;

    // A Householder reflection: every line feeds all, and no energy is gained or lost.
    const auto shared = input - 2.0f / numLines * (outputs[0] + outputs[1] + outputs[2] + outputs[3]);

    for (int i = 0; i < numLines; ++i)
    {
        auto& line = lines[i];
        // With outputs of 1, 0, 0, 0 and no input, `shared` is -0.5 and the lines receive 0.5,
        // -0.5, -0.5, -0.5, whose squares again sum to 1. The slot just read is overwritten, so
        // the delay is the ring's full length.
        line.ring[line.position] = outputs[i] + shared;

        if (++line.position == line.ring.size())
            line.position = 0;
    }

    return outputs;
}
