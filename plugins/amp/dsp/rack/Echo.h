/*
 * Declares the echo unit and the state it carries between blocks: the delay lines, the filters in
 * their loop, the control ramps and the fade and sleep bookkeeping.
 */
#pragma once

#include "plugins/amp/dsp/rack/FxSettings.h"
#include "shared/dsp/Ducker.h"
#include "shared/dsp/EchoLines.h"
#include "shared/dsp/ToneGlide.h"

namespace amp
{
/** A stereo feedback delay, added to the dry signal. Switched off, it rings out and then costs nothing. */
class Echo
{
public:
    using Settings = EchoSettings;

    void prepare (double sampleRate, const Settings& settings);
    void reset() noexcept;
    // Works in place; right is null for a mono buffer.
    void process (float* left, float* right, int numSamples, const Settings& settings) noexcept;

    static double tailSeconds (const Settings& settings) noexcept;

private:
    using Frame = tsq::EchoLines::Frame;

    void start (const Settings& settings, float gate) noexcept;
    void setTargets (const Settings& settings) noexcept;
    void advanceTypeFade (Settings::Type wanted) noexcept;
    Frame nextRepeat() noexcept;
    void sleepOnceSilent (bool isSilent, int numSamples) noexcept;

    tsq::EchoLines lines;
    std::array<tsq::OnePole, 2> lowCuts;
    std::array<tsq::EchoColour, 2> colours;
    tsq::ToneGlide tone;
    Ducker ducker;
    // The ramp for repeats holds the loop gain, not the knob's value.
    juce::SmoothedValue<float> mix, repeats, inputGate;

    // Lags behind the settings' type until the fade out has finished.
    Settings::Type runningType = Settings::Type::tape;
    float typeFade = 1.0f, typeFadeStep = 1.0f;
    // Consecutive samples, reset by any block that is not silent.
    int silentSamples = 0;
    bool isAsleep = true;
};
} // namespace amp
