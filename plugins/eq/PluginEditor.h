#pragma once

#include "plugins/eq/PluginProcessor.h"
#include "plugins/eq/ui/BandChips.h"
#include "plugins/eq/ui/BandControls.h"
#include "plugins/eq/ui/EQGraphView.h"
#include "shared/ui/EditorBase.h"
#include "shared/ui/MeterStrip.h"

/** The graph and a chip for each band, above the controls of the one that is selected. */
class TirraneAudioProcessorEditor : public tsq::EditorBase
{
public:
    explicit TirraneAudioProcessorEditor (TirraneAudioProcessor& p);

    void selectBand (int band);

private:
    int firstBandThatIsOn() const;
    void refreshEnablement();

    void paintCanvas (juce::Graphics& g) override;
    void tick() override;

    TirraneAudioProcessor& tirrane;
    EQGraphView graph { tirrane };
    BandChips chips { tirrane };
    std::unique_ptr<eq::BandControls> controls;
    tsq::MeterStrip bandMeter, outMeter;
    int selectedBand = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TirraneAudioProcessorEditor)
};
