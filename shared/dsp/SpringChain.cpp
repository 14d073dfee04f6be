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
    // Frames less than a stage's length apart do not depend on each other, so they go down the chain side by side.
    for (int done = 0; done < numSamples;)
    {
        const auto available = std::min (numSamples - done, stageLength - position);
        const auto numFrames = available >= 6 ? 6 : available >= 4 ? 4 : available >= 2 ? 2 : 1;

        if (numFrames == 6)
            processGroup<6> (left + done, right + done);
        else if (numFrames == 4)
            processGroup<4> (left + done, right + done);
        else if (numFrames == 2)
            processGroup<2> (left + done, right + done);
        else
            processGroup<1> (left + done, right + done);

        done += numFrames;
        position = (position + numFrames) % stageLength;
    }
}

template <int numFrames>
void SpringChain::processGroup (float* left, float* right) noexcept
{
    std::array<float, 2 * numFrames> lanes {};

    for (int i = 0; i < numFrames; ++i)
    {
        lanes[2 * i] = left[i];
        lanes[2 * i + 1] = right[i];
    }

    for (int stage = 0; stage < numStages; ++stage)
    {
        auto* held = memory.data() + 2 * (stage * stageLength + position);

        for (int lane = 0; lane < 2 * numFrames; ++lane)
        {
            // d + g (x - g d), arranged so that the next stage waits for one multiplication and one addition only.
            const auto x = lanes[lane], d = held[lane];
            held[lane] = x - coefficient * d;
            lanes[lane] = coefficient * x + (1.0f - coefficient * coefficient) * d;
        }
    }

    for (int i = 0; i < numFrames; ++i)
    {
        left[i] = lanes[2 * i];
        right[i] = lanes[2 * i + 1];
    }
}
} // namespace tsq
