/*
 * Delays by swapping each new sample with the oldest in a ring exactly as long as the delay, so a
 * single position per channel serves for reading and writing. The sample and block versions
 * advance the same positions and can follow one another freely.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace tsq
{
/** A delay by a whole number of samples, one ring for each channel. */
class IntegerDelay
{
public:
    void prepare (int numChannels, int delaySamples)
    {
        delay = std::max (0, delaySamples);
        lines.assign (static_cast<size_t> (numChannels), std::vector<float> (static_cast<size_t> (delay)));
        pos.assign (static_cast<size_t> (numChannels), 0);
    }

    void clear() noexcept
    {
        // The positions may stay where they are, as a ring of zeros sounds the same from any of
        // them.
        for (auto& line : lines)
            std::fill (line.begin(), line.end(), 0.0f);
    }

    int getDelay() const noexcept { return delay; }

    float process (int channel, float x) noexcept
    {
        // Without a delay the rings are empty, and there is nothing to index.
        if (delay == 0)
            return x;

        auto& position = pos[channel];
        std::swap (x, lines[channel][position]);

        if (++position == delay)
            position = 0;

        return x;
    }

    void process (int channel, float* samples, int numSamples) noexcept
    {
        if (delay == 0)
            return;

        auto& position = pos[channel];

        for (int done = 0; done < numSamples;)
        {
            // Stops at the ring's end. With a delay of 100, position 90 and 64 samples, the runs
            // are 10 and 54, and the position ends at 54.
            const auto run = std::min (numSamples - done, delay - position);
            std::swap_ranges (samples + done, samples + done + run, lines[channel].data() + position);
            done += run;
            position = position + run == delay ? 0 : position + run;
        }
    }

    /** Delays those of the buffer's channels that have a ring. */
    void process (juce::AudioBuffer<float>& buffer) noexcept
    {
        for (int channel = 0; channel < std::min (buffer.getNumChannels(), static_cast<int> (lines.size())); ++channel)
            process (channel, buffer.getWritePointer (channel), buffer.getNumSamples());
    }

private:
    int delay = 0;
    std::vector<std::vector<float>> lines;
    std::vector<int> pos;
};
} // namespace tsq
