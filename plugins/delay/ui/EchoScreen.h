#pragma once

#include "plugins/delay/PluginProcessor.h"
#include "plugins/delay/ui/Timeline.h"

/** The delay time in large type, a timeline with a bar for each repeat, and the two wet meters. */
class EchoScreen : public juce::Component
{
public:
    explicit EchoScreen (const EchtarraAudioProcessor& p) : processor (p) {}

    /** Moves the values below towards the processor's readings. */
    void tick();

    void paint (juce::Graphics& g) override;

    float inputLevel = 0.0f; // 0 to 1.
    float shownDelayMs = 0.0f;
    float wetL = 0.0f, wetR = 0.0f;

private:
    struct Layout;

    void paintReadout (juce::Graphics& g, float timeMs) const;
    void paintGrid (juce::Graphics& g, const Layout& layout, const delay::Timeline& timeline) const;
    void paintRepeat (juce::Graphics& g, const Layout& layout, const delay::Timeline::Repeat& repeat) const;
    void paintGlowingBar (juce::Graphics& g, float x, juce::Range<float> extent, juce::Colour colour) const;
    void paintChannelLetters (juce::Graphics& g, const Layout& layout) const;
    void paintMeter (juce::Graphics& g, juce::Rectangle<float> track, float level) const;

    juce::Colour traceAt (juce::uint8 alpha) const;
    juce::Colour barColour() const;

    const EchtarraAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EchoScreen)
};
