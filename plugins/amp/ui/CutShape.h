#pragma once

#include <cmath>
#include <optional>

namespace amp
{
/** The cut filters and the de-fizz dip as analogue prototypes, which look the same at every sample rate. */
struct CutShape
{
    std::optional<float> lowCutHz, highCutHz; // Empty while switched off.
    float fizz = 0.0f;                        // 0 to 1.

    bool operator== (const CutShape&) const = default;

    float dbAt (float hz) const
    {
        return (lowCutHz ? cutDb (*lowCutHz / hz) : 0.0f) + (highCutHz ? cutDb (hz / *highCutHz) : 0.0f) + dipDb (hz);
    }

private:
    static constexpr float dipHz = 4000.0f, dipQ = 1.1f, fullDipDb = -12.0f;

    /** Fourth-order Butterworth; the ratio grows into the stop band. */
    static float cutDb (float ratio) { return -10.0f * std::log10 (1.0f + std::pow (ratio, 8.0f)); }

    /** The peaking filter of the audio EQ cookbook. */
    float dipDb (float hz) const
    {
        const auto a = std::pow (10.0f, fullDipDb * fizz / 40.0f);
        const auto ratio = hz / dipHz;
        const auto real = 1.0f - ratio * ratio;

        return 20.0f * std::log10 (std::hypot (real, a * ratio / dipQ) / std::hypot (real, ratio / (a * dipQ)));
    }
};
} // namespace amp
