#pragma once

namespace amp
{
/** Passes the samples through the steps in series, in place, each step running a little behind the one before.

    The result is that of a plain chain. But every step waits on its own state, and staggered like this the processor
    can work on all of them at once.
*/
template <typename... Steps>
void runStaggered (float* samples, int numSamples, Steps... steps) noexcept
{
    constexpr int lagSamples = 2;
    constexpr int totalLagSamples = lagSamples * (static_cast<int> (sizeof...(steps)) - 1);

    for (int front = 0; front < numSamples + totalLagSamples; ++front)
    {
        auto i = front;

        const auto run = [&] (auto& step)
        {
            if (i >= 0 && i < numSamples)
                samples[i] = step (samples[i]);

            i -= lagSamples;
        };

        (run (steps), ...);
    }
}
} // namespace amp
