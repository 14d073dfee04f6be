#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tsq
{
/** A switch bound to a parameter. The look draws it as a pill or, with the property style::power, as a power button. */
class Toggle : public juce::ToggleButton
{
public:
    Toggle (juce::AudioProcessorValueTreeState& state, const juce::String& paramID, const juce::String& name,
            const juce::String& tooltip)
        : ToggleButton (name)
    {
        setComponentID (paramID);
        setTooltip (tooltip);

        if (auto* parameter = state.getParameter (paramID))
            attachment.emplace (*parameter, *this);
    }

private:
    std::optional<juce::ButtonParameterAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Toggle)
};
} // namespace tsq
