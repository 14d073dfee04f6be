/*
 * Keeps a small copy of what each chip shows, so that tick() can tell whether a repaint is due.
 * The owner has to call tick() repeatedly and answer onSelect with setSelectedBand().
 */
#pragma once

#include "plugins/eq/PluginProcessor.h"

/** A row of chips, one for each band: its number, its frequency, and whether it is on, soloed or dynamic. */
class BandChips : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit BandChips (const TirraneAudioProcessor& p);

    void setSelectedBand (int band);
    void tick();

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;

    /* Gets the band's index, counted from zero. It may stay empty. */
    std::function<void (int)> onSelect;

private:
    struct Chip
    {
        float freqHz = 0.0f;
        bool on = false, solo = false, dynamic = false;

        /* Compares all the fields, so one added here triggers repaints too. */
        bool operator== (const Chip&) const = default;
    };

    int bandAt (int x) const;
    void paintChip (juce::Graphics& g, int band, juce::Rectangle<float> bounds) const;
    void paintDot (juce::Graphics& g, int band, juce::Rectangle<float> dot) const;
    void paintTexts (juce::Graphics& g, int band, juce::Rectangle<float> area) const;

    /* Must outlive this component. */
    const TirraneAudioProcessor& processor;
    eq::PerBand<Chip> shown;
    int selectedBand = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BandChips)
};
