#include "plugins/strip/ui/KnobLink.h"

namespace strip
{
namespace
{
/** A slider also reports a turn of the wheel or a double click as a drag. */
bool isHeldByMouse (const juce::Slider& slider)
{
    return slider.getThumbBeingDragged() >= 0 || slider.isMouseButtonDown();
}
} // namespace

KnobLink::KnobLink (tsq::Knob& a, tsq::Knob& b, tsq::RawParameter linkSwitch)
    : linkA (a),
      linkB (b),
      enabled (linkSwitch)
{
    linkA.slider.addListener (this);
    linkB.slider.addListener (this);
}

KnobLink::~KnobLink()
{
    linkA.slider.removeListener (this);
    linkB.slider.removeListener (this);
}

void KnobLink::sliderDragStarted (juce::Slider* slider)
{
    if (leader != nullptr || ! enabled.isOn() || ! isHeldByMouse (*slider))
        return;

    // Now: begun after the first move, the partner's gesture would split the undo step.
    following.begin ({ partnerOf (*slider).parameter });
    leader = slider;
}

void KnobLink::sliderValueChanged (juce::Slider* slider)
{
    if (slider != leader || ! enabled.isOn())
        return;

    auto& partner = partnerOf (*slider).slider;
    const auto travel = slider->valueToProportionOfLength (slider->getValue());
    partner.setValue (partner.proportionOfLengthToValue (1.0 - travel), juce::sendNotificationSync);
}

void KnobLink::sliderDragEnded (juce::Slider* slider)
{
    if (slider != leader)
        return;

    leader = nullptr;
    following.end();
}
} // namespace strip
