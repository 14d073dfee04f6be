#pragma once

#include <cmath>

namespace amp
{
/** The straight ramp down to silence and up again that hides a change of model. */
class ModelFade
{
public:
    void prepare (double rate) noexcept { lengthSamples = static_cast<int> (std::lround (seconds * rate)); }
    void reset() noexcept { position = lengthSamples; }

    int samplesUntilSilent() const noexcept { return position; }

    /** When fading out, numSamples must not exceed samplesUntilSilent(). */
    void process (float* samples, int numSamples, bool fadingOut) noexcept
    {
        for (int i = 0; i < numSamples && (fadingOut || position < lengthSamples); ++i)
        {
            position += fadingOut ? -1 : 1;
            samples[i] *= static_cast<float> (position) / static_cast<float> (lengthSamples);
        }
    }

private:
    static constexpr double seconds = 0.01;

    int lengthSamples = 1;
    int position = 1;
};
} // namespace amp
