#pragma once

#include "shared/dsp/Numeric.h"
#include "shared/dsp/OnePole.h"

/** Turns a wet signal down while the music is loud, one decibel for each above -30 dBFS, so that a tail stays out of
    the way of the playing and swells back in the pauses. */
class Ducker
{
public:
    void prepare (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        attackWeight = static_cast<float> (tsq::onePoleWeightForMs (attackMs, sampleRate));
        smoothedMaximumDb.setTimeMs (amountGlideMs, sampleRate);
        reset();
    }

    void reset() noexcept
    {
        envelope = 0.0f;
        smoothedMaximumDb.reset();
    }

    /** An amount of 100 allows 24 dB of reduction. */
    void beginBlock (float amountPct, float releaseMs) noexcept
    {
        maximumDb = dbPerPercent * amountPct;
        releaseWeight = static_cast<float> (tsq::onePoleWeightForMs (std::max (releaseMs, 0.001f), sampleRate));
    }

    /** The wet signal's gain for one sample of the detector's linear level. */
    float next (float level) noexcept
    {
        level = tsq::finiteOrZero (level);
        envelope += (level > envelope ? attackWeight : releaseWeight) * (level - envelope);

        const auto limitDb = smoothedMaximumDb.lowPass (maximumDb);

        if (limitDb < 0.001f || envelope <= threshold)
            return 1.0f;

        return std::max (threshold / envelope, tsq::dbToGain (-limitDb));
    }

private:
    static constexpr float threshold = 0.031622777f; // -30 dBFS
    static constexpr float dbPerPercent = 0.24f;
    static constexpr double attackMs = 5.0, amountGlideMs = 20.0;

    double sampleRate = 44100.0;
    float envelope = 0.0f;
    float attackWeight = 1.0f, releaseWeight = 1.0f;
    float maximumDb = 0.0f;
    tsq::OnePole smoothedMaximumDb;
};
