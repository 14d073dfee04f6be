#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tsq
{
/** A drop-down list bound to a choice parameter. It shows the parameter's own names unless it is given others. */
class ChoiceBox : public juce::ComboBox
{
public:
    ChoiceBox (juce::AudioProcessorValueTreeState& state, const juce::String& paramID, const juce::String& tooltip,
               const juce::StringArray& names = {})
    {
        setComponentID (paramID);
        setTooltip (tooltip);

        if (auto* parameter = state.getParameter (paramID))
        {
            addItemList (names.isEmpty() ? parameter->getAllValueStrings() : names, 1);
            attachment.emplace (*parameter, *this); // Last: it selects among the items.
        }
    }

private:
    std::optional<juce::ComboBoxParameterAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChoiceBox)
};
} // namespace tsq
