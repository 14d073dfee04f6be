#pragma once

namespace tsq
{
/** The highest corner that a filter is given, as a share of the sample rate. At a half, the prewarp diverges. */
inline constexpr double maxCutoffRatio = 0.45;
} // namespace tsq
