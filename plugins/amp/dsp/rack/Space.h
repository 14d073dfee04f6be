#pragma once

#include "plugins/amp/dsp/rack/FxSettings.h"
#include "shared/dsp/ReverbEngine.h"
#include "shared/dsp/SampleRing.h"
#include "shared/dsp/ToneGlide.h"

namespace amp
{
/** The suite's reverb as a rack unit, added to the dry signal. Switched off, it rings out and then costs nothing. */
class Space
{
public:
    using Settings = SpaceSettings;

    void prepare (double newSampleRate, const Settings& settings);
    void reset() noexcept;
    void process (float* left, float* right, int numSamples, const Settings& settings) noexcept;

    /** The time to fall by 60 dB. */
    static double decaySeconds (const Settings& settings) noexcept;
    static double tailSeconds (const Settings& settings) noexcept;

private:
    static constexpr int chunkSize = 128;

    struct Channel
    {
        float preDelay (float x, int delaySamples) noexcept;
        float filter (float x, float toneWeight) noexcept;
        void resetFilters() noexcept;

        tsq::SampleRing line;
        tsq::OnePole firstLowCut, secondLowCut, highCut;
        std::array<float, chunkSize> wet {};
    };

    void start (const Settings& settings, float gate) noexcept;
    void setTargets (const Settings& settings) noexcept;
    void switchTo (Settings::Type type) noexcept;

    /** Fills the channels' wet chunks, and returns their peak. */
    float reverberate (const float* left, const float* right, int numSamples) noexcept;
    void addWet (float* left, float* right, int numSamples, float fadeStep) noexcept;

    double sampleRate = 44100.0;
    ReverbEngine engine;
    std::array<Channel, 2> channels;
    tsq::ToneGlide tone;
    juce::SmoothedValue<float> mix, inputGate;

    Settings::Type runningType = Settings::Type::plate;
    int preDelaySamples = 0;
    float typeFade = 1.0f, typeFadeStep = 1.0f;
    int silentSamples = 0;
    bool isAsleep = true;
};
} // namespace amp
