#pragma once

#include <algorithm>
#include <cmath>

namespace tsq
{
/** A logarithmic frequency axis. Painting and dragging share it, so they cannot disagree. */
struct FrequencyAxis
{
    float width = 1.0f;
    float left = 0.0f;
    float minHz = 20.0f, maxHz = 20000.0f;

    float xFor (float hz) const { return left + width * std::log (hz / minHz) / std::log (maxHz / minHz); }

    /** Beyond the ends of the axis, the frequency of that end. */
    float hzAt (float x) const
    {
        return minHz * std::pow (maxHz / minHz, std::clamp ((x - left) / std::max (width, 1.0f), 0.0f, 1.0f));
    }
};
} // namespace tsq
