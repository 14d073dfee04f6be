#pragma once

#include "plugins/eq/dsp/BandDynamics.h"
#include "plugins/eq/dsp/SmoothedBiquad.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace eq
{
/** One band: its filter, its dynamics and its solo signal.

    Frequency, gain and Q glide. Type and target cannot, so the band fades out, changes them in silence and fades in. */
class BandState
{
public:
    /** Starts at the settings last given, without gliding. */
    void prepare (double newSampleRate, int numChannels) noexcept;
    void reset() noexcept;
    void setSettings (const BandSettings& settings) noexcept;

    /** A band that is off, not soloed and not switching costs nothing, and its glides wait. */
    void process (std::span<BusFrame> frames) noexcept;

    float getReductionDb() const noexcept { return dynamics.getReductionDb(); }

private:
    using LinearRamp = juce::SmoothedValue<float>;
    using RatioRamp = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Multiplicative>;

    bool isSwitching() const noexcept { return requested.type != type || requested.target != target; }
    bool isDetecting() const noexcept { return requested.dynamic && hasGain (type); }
    float effectiveGainDb() const noexcept { return gainRamp.getCurrentValue() - getReductionDb(); }

    void aimFades() noexcept;
    void commitTypeAndTarget() noexcept;
    void stopFilters() noexcept;

    void beginChunk() noexcept;
    tsq::BiquadCoeffs designEqualiser() noexcept;
    tsq::BiquadCoeffs designRegion() const noexcept;

    void detect (std::span<BusFrame> run) noexcept;
    void equalise (std::span<BusFrame> run) noexcept;
    void addSolo (std::span<BusFrame> run) noexcept;

    double sampleRate = 44100.0;
    bool isMono = false;
    BandSettings requested;

    // In use. They follow the requested ones once the band has faded out.
    EQBandType type = requested.type;
    BandTarget target = requested.target;
    Route route = routeFor (target, isMono);

    LinearRamp onRamp { 1.0f };
    LinearRamp mixRamp { 1.0f }; // Takes the solo signal through a switch, whether or not the band is on.
    LinearRamp soloRamp, gainRamp;
    RatioRamp freqRamp { requested.freqHz }, qRamp { requested.q };

    SmoothedBiquad eqFilter, detectorFilter, soloFilter;
    BandDynamics dynamics;
    float lastDesignGainDb = 0.0f;
    int chunkPos = 0;
};
} // namespace eq
