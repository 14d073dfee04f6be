#pragma once

#include "plugins/amp/dsp/rack/FxSettings.h"
#include "shared/dsp/InterpolatedLine.h"
#include "shared/dsp/OnePole.h"

#include <array>

namespace amp
{
/** Chorus, flanger and vibrato from one engine: two short swept lines, both fed with the mono sum. */
class Modulation
{
public:
    using Settings = ModulationSettings;

    void prepare (double newSampleRate, const Settings& settings);
    void reset() noexcept;
    void process (float* left, float* right, int numSamples, const Settings& settings) noexcept;

private:
    static constexpr int controlInterval = 16;

    /** Carries a control value in a straight line from one update to the next. */
    struct Ramp
    {
        void aim (float target, bool jump) noexcept
        {
            value = jump ? target : value;
            increment = (target - value) / controlInterval;
        }

        void advance() noexcept { value += increment; }

        float value = 0.0f, increment = 0.0f;
    };

    struct Voice
    {
        float process (float x, float delaySamples, float feedbackGain) noexcept;

        tsq::InterpolatedLine line;
        tsq::OnePole lowCut, firstHighCut, secondHighCut;
        float lastOutput = 0.0f;
    };

    void idle (const float* left, const float* right, int numSamples, Settings::Type wanted) noexcept;
    void advanceFade (const Settings& settings) noexcept;
    void switchTo (Settings::Type wanted) noexcept;
    void updateControls (const Settings& settings) noexcept;
    float delayAt (double lfoPhase) const noexcept;

    double sampleRate = 44100.0;
    std::array<Voice, 2> voices;

    Settings smoothed; // Its type is the one that is running.
    float smoothingWeight = 1.0f;
    bool jumpToTargets = true;
    int samplesToUpdate = 0;
    Ramp baseDelay, swing, rightPhaseOffset, wetGain, dryGain, feedback;

    double phase = 0.0, phaseIncrement = 0.0; // In cycles.
    float fade = 0.0f, fadeStep = 1.0f;
};
} // namespace amp
