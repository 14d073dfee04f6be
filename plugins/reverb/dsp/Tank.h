#pragma once

#include "plugins/reverb/dsp/Settings.h"
#include "shared/dsp/ReverbEngine.h"

namespace reverb
{
/** The engine, made to change its style without a click: the old tail fades out, and the new style fades in. */
class Tank
{
public:
    void prepare (double sampleRate, const Settings& settings);
    void reset() noexcept { engine.reset(); }

    void setTargets (const Settings& settings) noexcept;

    /** Leaves the fade to the caller, as a gain for each frame, so that it also covers what rings in later filters. */
    void process (float* left, float* right, float* styleGains, int numSamples) noexcept;

private:
    ReverbEngine engine;
    int wantedStyle = 0;
    int fadeFrames = 1;
    int fadePosition = 1; // 0 is silence, fadeFrames the full level.
};
} // namespace reverb
