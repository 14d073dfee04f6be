#pragma once

#include "shared/processor/ParameterHelpers.h"
#include "shared/ui/Gesture.h"
#include "shared/ui/Knob.h"

namespace strip
{
/** While a switch is on, dragging either of two knobs turns the other the opposite way, in the same undo step.
    Automation, presets, undo and typed values move one knob alone. The knobs must outlive the link. */
class KnobLink : private juce::Slider::Listener
{
public:
    KnobLink (tsq::Knob& a, tsq::Knob& b, tsq::RawParameter linkSwitch);
    ~KnobLink() override;

private:
    void sliderDragStarted (juce::Slider* slider) override;
    void sliderValueChanged (juce::Slider* slider) override;
    void sliderDragEnded (juce::Slider* slider) override;

    tsq::Knob& partnerOf (const juce::Slider& slider) const { return &slider == &linkA.slider ? linkB : linkA; }

    tsq::Knob& linkA;
    tsq::Knob& linkB;
    const tsq::RawParameter enabled;
    const juce::Slider* leader = nullptr;
    tsq::Gesture following; // Without it, touch automation would not record the partner.

    JUCE_DECLARE_NON_COPYABLE (KnobLink)
};
} // namespace strip
