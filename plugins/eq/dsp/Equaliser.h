#pragma once

#include "plugins/eq/dsp/BandState.h"

namespace eq
{
/** Ten bands in series and the output gain. Soloed regions replace all of that, the output gain included. */
class Equaliser
{
public:
    /** Starts at the settings last given, without gliding. */
    void prepare (double sampleRate, int numChannels) noexcept;
    void reset() noexcept;

    void setBand (int band, const BandSettings& settings) noexcept { bands[band].setSettings (settings); }
    void setOutputGainDb (float db) noexcept;

    /** One or two channels, in place. */
    void process (juce::AudioBuffer<float>& block) noexcept;

    float getReductionDb (int band) const noexcept { return bands[band].getReductionDb(); }

private:
    static constexpr int sliceSamples = 128;

    /** Without a right channel, its pointer is null. */
    void processSlice (float* left, float* right, int numSamples) noexcept;

    PerBand<BandState> bands;
    std::array<BusFrame, sliceSamples> bus;
    juce::SmoothedValue<float> outputGainRamp { 1.0f };
};
} // namespace eq
