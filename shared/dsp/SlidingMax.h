#pragma once

#include <algorithm>
#include <bit>
#include <vector>

namespace tsq
{
/** The maximum of the most recent samples: a monotonic queue, so a push takes constant time on average. */
class SlidingMax
{
public:
    void prepare (unsigned windowSamples)
    {
        window = std::max (1u, windowSamples);
        const auto ringSize = std::bit_ceil (window + 2);
        mask = ringSize - 1;
        values.assign (ringSize, 0.0f);
        times.assign (ringSize, 0);
        reset();
    }

    void reset() noexcept { head = tail = time = 0; }

    /** Adds the newest sample and returns the maximum of the window that ends with it. */
    float push (float x) noexcept
    {
        while (tail != head && values[(tail - 1) & mask] <= x)
            --tail;

        values[tail & mask] = x;
        times[tail & mask] = time;
        ++tail;

        while (time - times[head & mask] >= window) // Unsigned, so the counters may wrap.
            ++head;

        ++time;
        return values[head & mask];
    }

private:
    unsigned window = 1, mask = 0;
    unsigned head = 0, tail = 0, time = 0;
    std::vector<float> values;
    std::vector<unsigned> times;
};
} // namespace tsq
