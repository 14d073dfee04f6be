#pragma once

#include "plugins/eq/dsp/BandSettings.h"
#include "shared/ui/ChoiceBox.h"
#include "shared/ui/EditorBase.h"
#include "shared/ui/Toggle.h"

namespace eq
{
/** The controls of one band. They lie on the editor's canvas for as long as this object lives. */
class BandControls
{
public:
    BandControls (tsq::EditorBase& editor, juce::AudioProcessorValueTreeState& state, int band, juce::Colour colour);

    /** Greys out the controls that these settings leave without effect. */
    void enableFor (const BandSettings& settings);

private:
    tsq::ChoiceBox typeBox, targetBox;
    tsq::Knob freqKnob, gainKnob, qKnob, thresholdKnob, rangeKnob, attackKnob, releaseKnob;
    tsq::Toggle onToggle, soloToggle, dynamicToggle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BandControls)
};
} // namespace eq
