#pragma once

#include "plugins/amp/dsp/engine/Controls.h"
#include "plugins/amp/dsp/engine/Follower.h"

namespace amp
{
/** A peak detector and a steep expander: open down to 0.6 of the threshold, shut 3 dB further down. */
class NoiseGate
{
public:
    void prepare (double newRate) noexcept { rate = newRate; }
    void reset() noexcept;
    void configure (const Controls&) noexcept;
    void process (float* __restrict samples, int numSamples) noexcept;

    float getGain() const noexcept { return gain.level; }

private:
    double rate = 384000.0;
    bool isOn = false;
    float perOpenLevel = 1.0f;
    float detectorRelease = 1.0f;
    float envelope = 0.0f;
    Follower gain { .level = 1.0f };
};
} // namespace amp
