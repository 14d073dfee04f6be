#pragma once

#include <algorithm>
#include <bit>
#include <vector>

namespace tsq
{
/** The most recent samples of one channel, on a ring whose length is a power of two. */
class SampleRing
{
public:
    void prepare (int minLength)
    {
        samples.assign (std::bit_ceil (static_cast<unsigned> (minLength)), 0.0f);
        mask = static_cast<int> (samples.size()) - 1;
        writeIndex = 0;
    }

    void reset() noexcept { std::fill (samples.begin(), samples.end(), 0.0f); }

    /** The last sample pushed has the age 1. */
    float at (int age) const noexcept { return samples[(writeIndex - age) & mask]; }

    /** Older than at (age) by a fraction of a sample, on the straight line between the two. */
    float at (int age, float fraction) const noexcept
    {
        const auto nearer = at (age);
        return nearer + fraction * (at (age + 1) - nearer);
    }

    void push (float x) noexcept
    {
        samples[writeIndex] = x;
        writeIndex = (writeIndex + 1) & mask;
    }

private:
    std::vector<float> samples;
    int mask = 0;
    int writeIndex = 0;
};
} // namespace tsq
