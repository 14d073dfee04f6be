#pragma once

#include "plugins/eq/dsp/BandSettings.h"

#include <algorithm>

namespace eq
{
/** Turns the level in a band's region into a gain reduction: a decibel for each decibel over the threshold, up to the
    range. It runs in steps of several samples. */
class BandDynamics
{
public:
    void prepare (double newStepsPerSecond) noexcept;
    void reset() noexcept;
    void setSettings (const DynamicsSettings& newSettings) noexcept;

    void notePeak (double peak) noexcept { chunkPeak = std::max (chunkPeak, peak); }

    /** Acts on the peaks noted since the last step. While not listening, the reduction releases. */
    void step (bool isListening) noexcept;

    /** Never negative. */
    float getReductionDb() const noexcept { return static_cast<float> (grDb); }

private:
    void updateWeights() noexcept;
    double wantedDb() const noexcept;

    DynamicsSettings settings;
    double stepsPerSecond = 3000.0;
    double attackWeight = 1.0, releaseWeight = 1.0, envelopeDecay = 0.0;
    double chunkPeak = 0.0, envelope = 0.0, grDb = 0.0;
};
} // namespace eq
