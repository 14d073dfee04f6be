#pragma once

#include "plugins/eq/PluginProcessor.h"
#include "plugins/eq/ui/BandNode.h"
#include "plugins/eq/ui/GraphGrid.h"
#include "plugins/eq/ui/ResponseCurves.h"
#include "plugins/eq/ui/SpectrumAnalyser.h"
#include "shared/ui/Gesture.h"

/** The response curves over the live spectra, with a point for each band by which the mouse edits it. */
class EQGraphView : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit EQGraphView (TirraneAudioProcessor& p);

    static juce::Colour bandColour (int band);

    void setSelectedBand (int band);
    void tick();

    juce::Point<float> nodePosition (int band) const;

    /** The nearest point within reach, favouring the selected band and then those that are on; or -1. */
    int bandAt (juce::Point<float> position) const;

    void resized() override;
    void paintOverChildren (juce::Graphics& g) override;

    // In EQGraphMouse.cpp.
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    std::function<void (int)> onSelect;

private:
    eq::PerBand<eq::ShownBand> readBands() const;
    juce::Path spectrumPath (const eq::SpectrumAnalyser::Spectrum& spectrum) const;
    void paintSpectra (juce::Graphics& g) const;
    void paintNodes (juce::Graphics& g, const eq::PerBand<eq::ShownBand>& bands) const;

    void select (int band) const;
    void write (int band, const char* name, float value) const;
    void anchorQ (float y);
    void beginDrag();
    void addBandAt (juce::Point<float> position);

    const TirraneAudioProcessor& processor;
    eq::GraphGeometry geometry;
    eq::GraphGrid grid;
    eq::SpectrumAnalyser analyser;
    eq::ResponseCurves curves;

    int selectedBand = 0, hoverBand = -1, dragBand = -1;
    tsq::Gesture drag; // Opens once the press has moved. A turn of the wheel meanwhile joins its undo step.
    tsq::WheelBurst wheelBurst;
    bool dragsQ = false; // Rather than the gain. Fixed for the drag, even if the band's type changes under it.
    float dragStartQ = 0.7f, dragStartY = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EQGraphView)
};
