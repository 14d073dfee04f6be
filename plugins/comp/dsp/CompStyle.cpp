#include "plugins/comp/dsp/CompStyle.h"

#include <algorithm>
#include <cmath>

namespace
{
float sweep (float min, float max, float percent) noexcept { return min * std::pow (max / min, percent / 100.0f); }
} // namespace

const CompStyle& CompStyle::get (int index) noexcept
{
    // clang-format off
    static constexpr CompStyle styles[count] {
        //             attack      release                     forced        saturation
        // ratio knee  min    max  min  max   RMS  feedback    auto release  drive bias   amount
        {  8,     3,   0.5f,  60,   20,  800, 2,   false,      false,        1.0f, 0.0f,  0.0f  }, // Punch (VCA)
        {  4,     6,   0.05f,  5,   40, 1100, 0,   true,       false,        0.6f, 0.15f, 0.35f }, // Dynamic (FET)
        {  3,    12,   5.0f,  50,   80, 1500, 8,   true,       true,         0.5f, 0.1f,  0.25f }, // Smooth (Opto)
        { 10,    24,   0.3f,  40,  150, 5000, 4,   false,      false,        1.0f, 0.3f,  1.0f  }, // Warm (Tube)
    };
    // clang-format on

    return styles[std::clamp (index, 0, count - 1)];
}

float CompStyle::attackMs (float percent) const noexcept { return sweep (atkMinMs, atkMaxMs, percent); }
float CompStyle::releaseMs (float percent) const noexcept { return sweep (relMinMs, relMaxMs, percent); }
