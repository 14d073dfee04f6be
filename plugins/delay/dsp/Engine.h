#pragma once

#include "plugins/delay/dsp/Settings.h"
#include "shared/dsp/Ducker.h"
#include "shared/dsp/ToneGlide.h"
#include "shared/dsp/WetFilters.h"

namespace delay
{
/** The whole signal path. The cut filters and the mode's colour lie before the point where the loop is heard, so the
    first repeat already carries them. Both channels run even on a mono bus. */
class Engine
{
public:
    struct Peaks
    {
        float input = 0.0f;
        float wetLeft = 0.0f, wetRight = 0.0f; // After ducking.
    };

    void prepare (double sampleRate, const Settings& settings);
    void reset() noexcept;

    /** In place, on one or two channels. */
    Peaks process (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain,
                   const Settings& settings) noexcept;

private:
    using Frame = tsq::EchoLines::Frame;

    void setTargets (const Settings& settings) noexcept;
    tsq::EchoLines::Offsets nextModulation() noexcept;
    Frame nextRepeat (Mode mode) noexcept;
    void feed (Frame dry, Frame repeat, float crossing) noexcept;

    tsq::EchoLines lines;
    tsq::SineLfo lfo;
    double fullDepthSamples = 0.0;
    tsq::WetFilters cutFilters;
    tsq::ToneGlide tone;
    std::array<tsq::EchoColour, 2> colours;
    Ducker ducker;
    juce::SmoothedValue<float> mixRamp, feedbackRamp, modRamp, pingPongRamp;
};
} // namespace delay
