#include "plugins/reverb/dsp/PreDelay.h"

namespace reverb
{
namespace
{
constexpr double ringSeconds = 0.11;
constexpr double glideSeconds = 0.12; // Longer than the longest delay, so the read never runs backwards.
} // namespace

void PreDelay::prepare (double sampleRate)
{
    rate = static_cast<float> (sampleRate);
    timeMs.reset (sampleRate, glideSeconds);

    for (auto& ring : rings)
        ring.prepare (static_cast<int> (ringSeconds * sampleRate) + 8);
}

void PreDelay::reset() noexcept
{
    for (auto& ring : rings)
        ring.reset();
}

void PreDelay::process (float* left, float* right, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto delay = rate * (timeMs.getNextValue() * 0.001f);
        const auto whole = static_cast<int> (delay);
        const auto fraction = delay - static_cast<float> (whole);

        rings[0].push (left[i]);
        rings[1].push (right[i]);
        left[i] = rings[0].at (whole + 1, fraction);
        right[i] = rings[1].at (whole + 1, fraction);
    }
}
} // namespace reverb
