#pragma once

#include <vector>

namespace amp
{
/** The first N taps of the minimum-phase filter with this magnitude, which is given as natural logarithms at N + 1
    evenly spaced frequencies from 0 to half the rate. N is a power of two. */
std::vector<float> minimumPhaseTaps (const std::vector<float>& logMagnitudes);
} // namespace amp
