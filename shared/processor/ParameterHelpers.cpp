/*
 * Builds a plug-in's parameters and appends each to the caller's list, which owns them from then
 * on. The float, switch and choice builders wrap JUCE's own classes and replace only the text
 * conversions that need it. Switch text goes through the shared number reader once no word
 * matches.
 */
#include "shared/processor/ParameterHelpers.h"

#include "shared/processor/NumberText.h"

namespace tsq
{
namespace
{
/** JUCE's switches take these words, and any whole number but 0 as on; but JUCE reads the number into an int, where
    4294967296 wraps round to 0. */
bool switchFromText (const juce::String& text)
{
    const auto word = text.toLowerCase();

    for (const auto* on : { "on", "yes", "true" })
        if (word == TRANS (on))
            return true;

    for (const auto* off : { "off", "no", "false" })
        if (word == TRANS (off))
            return false;

    // Truncating as a double keeps 4294967296 on, while "0.9" becomes 0 and is off. Text that
    // begins with no number reads as 0, so off too.
    return std::trunc (readTypedNumber (text.toStdString()).value_or (0.0)) != 0.0;
}
} // namespace

void addFloat (ParameterList& params, const juce::String& id, const juce::String& name, float min, float max,
               float defaultValue, ValueFormatter formatter, float centre, int versionHint, ValueParser parser)
{
    juce::NormalisableRange<float> range (min, max);

    // A skew exists only for a centre strictly inside the range, so noCentre, or a centre equal to
    // either end, leaves the range linear.
    if (min < centre && centre < max)
        range.setSkewForCentre (centre);

    // The ignored int is JUCE's maximum text length, so the formatter's text is returned uncut.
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
    params.push_back (std::make_unique<juce::AudioParameterBool> (
        juce::ParameterID (id, versionHint), name, defaultValue,
        juce::AudioParameterBoolAttributes().withValueFromStringFunction (switchFromText)));
}

void addChoice (ParameterList& params, const juce::String& id, const juce::String& name, juce::StringArray choices,
                int defaultIndex, int versionHint)
{
    // The parameter's value is a position in choices, so reordering them changes what a saved
    // value selects.
    params.push_back (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID (id, versionHint), name, choices,
                                                                    defaultIndex));
}

juce::String bandID (int index, const char* name) { return "band" + juce::String (index + 1) + "_" + name; }
} // namespace tsq
