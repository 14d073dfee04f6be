#pragma once

#include "plugins/strip/dsp/BandDesign.h"
#include "plugins/strip/dsp/StripModule.h"

/** Five second-order bands of fixed types in series, mono or stereo. A band at 0 dB costs nothing. */
class FiveBandEQModule final : public StripModule
{
public:
    using Types = std::array<strip::BandType, strip::numBands>;

    explicit FiveBandEQModule (const Types& types);

    void setBand (int index, float freqHz, float gainDb) noexcept;

    void prepare (const juce::dsp::ProcessSpec& spec) override;
    void process (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>*) noexcept override;
    void reset() noexcept override;

private:
    static constexpr int restingStep = 32, glidingStep = 8; // Samples from one look at the ramps to the next.
    static constexpr int flatForEver = 1 << 20;

    /** A step's samples, left and right side by side so that the two recursions overlap. */
    using Frame = std::array<double, 2>;
    using Frames = std::array<Frame, restingStep>;

    struct Band
    {
        bool isGliding() const noexcept { return freq.isSmoothing() || gainDb.isSmoothing(); }

        /** Moves the ramps on. False once the band has been flat for long enough to have stopped ringing. */
        bool advance (int numSamples, double rate) noexcept;
        void filter (Frames& frames, int numSamples) noexcept;

        strip::BandType type = strip::BandType::peak;
        juce::SmoothedValue<float, juce::ValueSmoothingTypes::Multiplicative> freq { 1000.0f };
        juce::SmoothedValue<float> gainDb;
        tsq::BiquadCoeffs coeffs;
        std::array<tsq::BiquadState, 2> state;
        bool dirty = true;
        int flatSamples = flatForEver;
    };

    void processStep (float* left, float* right, int numSamples) noexcept;

    std::array<Band, strip::numBands> bands;
    double sampleRate = 44100.0;
};
