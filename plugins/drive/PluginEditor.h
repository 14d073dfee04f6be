/*
 * Declares an editor that owns its band views and reads meter levels through a const reference to
 * its processor.
 */
#pragma once

#include "plugins/drive/PluginProcessor.h"
#include "plugins/drive/ui/BandScreen.h"
#include "plugins/drive/ui/CurveView.h"
#include "shared/ui/ChoiceBox.h"
#include "shared/ui/EditorBase.h"
#include "shared/ui/MeterStrip.h"

/** The band screen between two level meters, above a panel for each band. */
class SorvaneAudioProcessorEditor : public tsq::EditorBase
{
public:
    explicit SorvaneAudioProcessorEditor (SorvaneAudioProcessor& p);

private:
    void addBandControls (int band);

    void paintCanvas (juce::Graphics& g) override;
    void tick() override;

    const SorvaneAudioProcessor& sorvane;
    BandScreen bandScreen { apvts };
    /* Components cannot be copied or moved, so the vectors hold pointers; the addresses also stay
       the same as the vectors grow. */
    std::vector<std::unique_ptr<CurveView>> curves;
    std::vector<std::unique_ptr<tsq::ChoiceBox>> typeBoxes;
    tsq::MeterStrip inMeter, outMeter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvaneAudioProcessorEditor)
};
