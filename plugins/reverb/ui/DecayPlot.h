#pragma once

#include "plugins/reverb/dsp/Settings.h"

#include <juce_graphics/juce_graphics.h>

namespace reverb
{
/** A decay time without its unit: "2.35", "14.0". */
juce::String textSeconds (float seconds);

/** What stands where in the picture of the tail. Time runs along a square root, which gives the early part most of the
    width; height is in decibels, so a decay is straight in time. */
struct DecayPlot
{
    struct Tick
    {
        float x;
        juce::String label;
    };

    /** The ripple on the envelopes. */
    struct Motion
    {
        float loudness = 0.0f; // 0 to 1.
        float phase = 0.0f;
    };

    /** The area stands on the baseline. The axis is a little longer than this decay time. */
    DecayPlot (juce::Rectangle<float> plotArea, float decaySeconds);

    float xFor (float ms) const;

    /** Those that fit the span and do not crowd each other. */
    std::vector<Tick> ticks() const;

    juce::Path envelope (const Settings& settings, float decaySeconds, float heightShare, Motion motion) const;
    std::vector<juce::Rectangle<float>> reflectionBars (const Settings& settings) const;

    juce::Rectangle<float> area;
    float spanMs;
};
} // namespace reverb
