#pragma once

#include "plugins/reverb/PluginProcessor.h"
#include "plugins/reverb/ui/DecayPlot.h"

/** The decay time in large type, and a picture of the tail that breathes with the wet level. */
class DecayScreen : public juce::Component
{
public:
    explicit DecayScreen (const HalvenneAudioProcessor& p) : processor (p) {}

    /** Moves the values below towards the processor's readings and settings. */
    void tick();

    void paint (juce::Graphics& g) override;

    float level = 0.0f;      // The wet peak, linear.
    float t60 = 1.0f;        // Of the mid band, in seconds.
    float highsRatio = 0.5f; // The treble's share of that time.
    float phase = 0.0f;      // Of the ripple, in radians.

private:
    void paintTicks (juce::Graphics& g, const reverb::DecayPlot& plot) const;
    void paintEnvelopes (juce::Graphics& g, const reverb::DecayPlot& plot, const reverb::Settings& settings) const;
    void paintReflections (juce::Graphics& g, const reverb::DecayPlot& plot, const reverb::Settings& settings) const;
    void paintLegend (juce::Graphics& g, const reverb::DecayPlot& plot, bool isFrozen) const;

    juce::Colour traceAt (juce::uint8 alpha) const;

    const HalvenneAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DecayScreen)
};
