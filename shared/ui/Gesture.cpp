#include "shared/ui/Gesture.h"

namespace tsq
{
namespace
{
void setNormalisedAsGesture (juce::RangedAudioParameter& parameter, float normalised)
{
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (normalised);
    parameter.endChangeGesture();
}
} // namespace

void Gesture::begin (std::initializer_list<juce::RangedAudioParameter*> parameters)
{
    end();

    for (auto* parameter : parameters)
        if (held.addIfNotAlreadyThere (parameter))
            parameter->beginChangeGesture();
}

void Gesture::end()
{
    for (auto* parameter : std::exchange (held, {}))
        parameter->endChangeGesture();
}

void Gesture::set (juce::RangedAudioParameter& parameter, float value) const
{
    if (held.contains (&parameter))
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
    else
        setAsGesture (parameter, value);
}

void setAsGesture (juce::RangedAudioParameter& parameter, float value)
{
    setNormalisedAsGesture (parameter, parameter.convertTo0to1 (value));
}

void resetAsGesture (juce::RangedAudioParameter& parameter)
{
    setNormalisedAsGesture (parameter, parameter.getDefaultValue());
}
} // namespace tsq
