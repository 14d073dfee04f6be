#pragma once

#include "shared/dsp/ReverbStyle.h"

namespace reverb
{
/** What the reverb is told, once a block. */
struct Settings
{
    int style = 0; // The row of ReverbStyle.
    float preDelayMs = 0.0f;
    float sizePercent = 50.0f, dampingPercent = 30.0f;
    bool isFrozen = false;
    float lowCutHz = 20.0f, highCutHz = 20000.0f;
    bool duckFromSidechain = false;
    float duckPercent = 0.0f, duckReleaseMs = 200.0f;
    float mix = 0.0f; // 0 to 1.

    const ReverbStyle& row() const noexcept { return ReverbStyle::get (style); }

    double tailSeconds() const noexcept
    {
        constexpr double frozenSeconds = 600.0, margin = 1.1;
        return isFrozen ? frozenSeconds : margin * row().decaySeconds (sizePercent) + preDelayMs / 1000.0;
    }
};
} // namespace reverb
