#pragma once

#include "shared/dsp/Biquad.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** Finds and applies the gain that brings a processed signal, mono or stereo, back to the loudness of its reference.

    For each block: measure both sides, update, then applyMakeup. In that order the makeup never feeds back into its
    own measurement. */
class LoudnessMatcher
{
public:
    /** What is remembered of one of the two signals. */
    struct Side
    {
        std::array<tsq::BiquadState, 2> highPass, highShelf;
        double meanSquare = 0.0;
    };

    void prepare (double newSampleRate);

    /** Forgets both signals, and takes the makeup to 0 dB at once. */
    void reset() noexcept;

    /** The block's K-weighted mean square. A block with a non-finite sample counts as silence. */
    double measure (Side& side, const juce::AudioBuffer<float>& buffer) const noexcept;

    /** Folds a block's two measurements into the averages. Quiet blocks are left out, so the makeup holds in pauses. */
    void update (double referenceMs, double processedMs, int numSamples) noexcept;

    /** Within 24 dB either way; 0 until there has been something to compare. */
    float matchGainDb() const noexcept;

    /** Glides towards the target: matchGainDb() while automatic gain is on, else 0. */
    void applyMakeup (juce::AudioBuffer<float>& buffer, float targetDb) noexcept;

    Side reference, processed;

private:
    double sampleRate = 44100.0;
    double elapsedSeconds = 0.0;
    tsq::BiquadCoeffs highPassCoeffs, highShelfCoeffs;
    juce::SmoothedValue<float> makeupDb;
};
