#pragma once

#include <cmath>
#include <numbers>

namespace tsq
{
/** The share of the remaining distance that a one-pole with this corner covers in one step. */
inline double onePoleWeightForHz (double cornerHz, double rate) noexcept
{
    return 1.0 - std::exp (-2.0 * std::numbers::pi * cornerHz / rate);
}

/** The same for a time constant. */
inline double onePoleWeightForMs (double timeMs, double rate) noexcept
{
    return 1.0 - std::exp (-1000.0 / (timeMs * rate));
}

/** First-order low-pass or smoother for one channel. */
struct OnePole
{
    void setCornerHz (double hz, double rate) noexcept { weight = static_cast<float> (onePoleWeightForHz (hz, rate)); }
    void setTimeMs (double ms, double rate) noexcept { weight = static_cast<float> (onePoleWeightForMs (ms, rate)); }
    void reset() noexcept { state = 0.0f; }

    float lowPass (float x) noexcept { return state += (x - state) * weight; }
    float highPass (float x) noexcept { return x - lowPass (x); }

    float weight = 0.0f;
    float state = 0.0f;
};
} // namespace tsq
