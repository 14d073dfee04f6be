#include "shared/processor/ParameterHelpers.h"

namespace tsq
{
void addFloat (ParameterList& params, const juce::String& id, const juce::String& name, float min, float max,
               float defaultValue, ValueFormatter formatter, float centre, int versionHint, ValueParser parser)
{
    juce::NormalisableRange<float> range (min, max);

    if (min < centre && centre < max)
        range.setSkewForCentre (centre);

    const auto toText = [format = std::move (formatter)] (float value, int) { return format (value); };
    const auto attributes =
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (toText).withValueFromStringFunction (
            std::move (parser));

    params.push_back (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID (id, versionHint), name, range,
                                                                   defaultValue, attributes));
}

void addBool (ParameterList& params, const juce::String& id, const juce::String& name, bool defaultValue,
              int versionHint)
{
    params.push_back (
        std::make_unique<juce::AudioParameterBool> (juce::ParameterID (id, versionHint), name, defaultValue));
}

void addChoice (ParameterList& params, const juce::String& id, const juce::String& name, juce::StringArray choices,
                int defaultIndex, int versionHint)
{
    params.push_back (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID (id, versionHint), name, choices,
                                                                    defaultIndex));
}

juce::String bandID (int index, const char* name) { return "band" + juce::String (index + 1) + "_" + name; }
} // namespace tsq
