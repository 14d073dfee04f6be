#pragma once

#include "plugins/amp/dsp/rack/Echo.h"
#include "plugins/amp/dsp/rack/FxSettings.h"
#include "plugins/amp/dsp/rack/Modulation.h"
#include "plugins/amp/dsp/rack/Space.h"

namespace amp
{
/** The effects after the cabinet, at the host's rate: modulation, then echo, then reverb. */
class FxRack
{
public:
    /** Units that are on start at their settings, without fading in. */
    void prepare (double sampleRate, const FxSettings& settings);
    void reset() noexcept;

    /** In place. For a mono buffer, right is null. */
    void process (float* left, float* right, int numSamples, const FxSettings& settings) noexcept;

    /** How long the amplifier may go on sounding after its input has stopped. */
    static double tailSeconds (const FxSettings& settings) noexcept;

private:
    Modulation modulation;
    Echo echo;
    Space space;
};
} // namespace amp
