#pragma once

#include <juce_dsp/juce_dsp.h>

/** One stage of the strip. A bypassed module fades out its effect, not the signal: it keeps running, so its latency
    holds and it comes back settled. */
class StripModule
{
public:
    virtual ~StripModule() = default;

    /** Every ramp jumps to its target here, so give the module its settings first. */
    virtual void prepare (const juce::dsp::ProcessSpec& spec) = 0;

    /** In place. The side chain, unless null, feeds the module's detector in place of the buffer. */
    virtual void process (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>* sidechain) noexcept = 0;

    /** Forgets the signal and keeps the settings. */
    virtual void reset() noexcept = 0;

    virtual int getLatencySamples() const noexcept { return 0; }

    void setBypassed (bool isBypassed) noexcept { active.setTargetValue (isBypassed ? 0.0f : 1.0f); }

protected:
    static constexpr double bypassSeconds = 0.02;

    /** What is left of a gain while the module is only partly active. */
    static float fadedGain (float gain, float activeShare) noexcept { return 1.0f + activeShare * (gain - 1.0f); }

    juce::SmoothedValue<float> active { 1.0f };
};
