#pragma once

#include "shared/processor/ValueText.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tsq
{
using ParameterList = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;
using ValueFormatter = std::function<juce::String (float)>;
using ValueParser = std::function<float (const juce::String&)>;

/** A centre outside every range, which leaves the knob's travel linear. */
inline constexpr float noCentre = -1.0e9f;

// A parameter that is added after a release takes a higher version hint than all before it. Audio Unit hosts order
// the parameters by it, and so keep their automation on the right ones.

/** The centre is the value at half travel. A formatter that shows another quantity needs a parser that inverts it. */
void addFloat (ParameterList& params, const juce::String& id, const juce::String& name, float min, float max,
               float defaultValue, ValueFormatter formatter, float centre = noCentre, int versionHint = 1,
               ValueParser parser = parseValue);

void addBool (ParameterList& params, const juce::String& id, const juce::String& name, bool defaultValue,
              int versionHint = 1);

void addChoice (ParameterList& params, const juce::String& id, const juce::String& name, juce::StringArray choices,
                int defaultIndex, int versionHint = 1);

/** "band1_gain" for index 0 and "gain". Saved projects and automation hold these strings. */
juce::String bandID (int index, const char* name);

/** A parameter's value in real units, looked up once, so that any thread reads it with one atomic load. */
class RawParameter
{
public:
    RawParameter (const juce::AudioProcessorValueTreeState& state, juce::StringRef id)
        : value (state.getRawParameterValue (id))
    {
        jassert (value != nullptr);
    }

    float get() const noexcept { return value->load (std::memory_order_relaxed); }
    bool isOn() const noexcept { return get() > 0.5f; }

    /** A choice's index, safe to use on a table of this many rows. */
    int index (int numChoices) const noexcept
    {
        const auto x = get();
        return x > 0.0f ? std::min (static_cast<int> (x), numChoices - 1) : 0;
    }

private:
    const std::atomic<float>* value;
};
} // namespace tsq
