#include "shared/dsp/SpringChain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tsq
{
namespace
{
constexpr int numStages = 70;
constexpr float coefficient = 0.62f;
constexpr double stageRateHz = 8600.0; // The chirp sweeps up to half of this.

/** Frames less than a stage's length apart do not depend on each other, so they go down the chain side by side. */
template <int numFrames>
void passGroup (float* left, float* right, float* held, int stageStride) noexcept
{
    std::array<float, 2 * numFrames> lanes {};

    for (int i = 0; i < numFrames; ++i)
    {
        lanes[2 * i] = left[i];
        lanes[2 * i + 1] = right[i];
    }

    for (int stage = 0; stage < numStages; ++stage)
    {
        auto* delayed = held + stage * stageStride;

#pragma GCC unroll 1 // Unrolled first, the loop would not be vectorised.
        for (int lane = 0; lane < 2 * numFrames; ++lane)
        {
            // d + g (x - g d), arranged so that the next stage waits for one multiplication and one addition only.
            const auto x = lanes[lane], d = delayed[lane];
            delayed[lane] = x - coefficient * d;
            lanes[lane] = coefficient * x + (1.0f - coefficient * coefficient) * d;
        }
    }

    for (int i = 0; i < numFrames; ++i)
    {
        left[i] = lanes[2 * i];
        right[i] = lanes[2 * i + 1];
    }
}

constexpr std::array groupOfSize { passGroup<1>, passGroup<2>, passGroup<3>, passGroup<4>, passGroup<5>, passGroup<6> };
constexpr auto maxGroupFrames = static_cast<int> (groupOfSize.size());
} // namespace

void SpringChain::prepare (double sampleRate)
{
    stageLength = std::max (1, static_cast<int> (std::lrint (sampleRate / stageRateHz)));
    memory.assign (static_cast<size_t> (numStages * stageLength * 2), 0.0f);
    position = 0;
}

void SpringChain::reset() noexcept { std::fill (memory.begin(), memory.end(), 0.0f); }

void SpringChain::process (float* left, float* right, int numSamples) noexcept
{
    for (int done = 0; done < numSamples;)
    {
        const auto numFrames = std::min ({ numSamples - done, stageLength - position, maxGroupFrames });
        groupOfSize[numFrames - 1](left + done, right + done, memory.data() + 2 * position, 2 * stageLength);

        done += numFrames;
        position = (position + numFrames) % stageLength;
    }
}
} // namespace tsq
