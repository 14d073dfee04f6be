/*
 * Moves the user's impulse response between a UserIR, five properties of a tree and five
 * attributes of a preset, and brings documents without a gate switch up to date. The tree may hold
 * the rate as a number, written by writeUserIR(), or as text, copied from a preset, so
 * readUserIR() accepts both.
 */
#include "plugins/amp/State.h"

#include "plugins/amp/Parameters.h"
#include "shared/processor/NumberText.h"
#include "shared/processor/StateXml.h"

namespace amp
{
namespace
{
const juce::Identifier irData ("irData"), irRate ("irRate"), irName ("irName"), irPath ("irPath"), irId ("irId");

const juce::XmlElement* lastEntryFor (const juce::XmlElement& root, juce::StringRef id)
{
    const juce::XmlElement* found = nullptr;

    // The loop runs on after a match, so among duplicate entries the last one counts.
    for (const auto* entry : root.getChildWithTagNameIterator (tsq::stateXml::parameterTag))
        if (entry->compareAttribute (tsq::stateXml::idAttribute, id))
            found = entry;

    return found;
}

bool hasGateSwitch (const juce::XmlElement& root) { return lastEntryFor (root, id::gateOn) != nullptr; }

/** A restored rate is text, which JUCE's conversion of a property would read with its own parser. */
double rateIn (const juce::ValueTree& state)
{
    const auto rate = state.getProperty (irRate, UserIR::defaultRate);
    return rate.isString() ? tsq::readStoredNumber (rate.toString().toStdString()).value_or (UserIR::defaultRate)
                           : static_cast<double> (rate);
}
} // namespace

UserIR readUserIR (const juce::ValueTree& state)
{
    return {
        .data = state[irData], .rate = rateIn (state), .name = state[irName], .path = state[irPath], .id = state[irId]
    };
}

void writeUserIR (juce::ValueTree& state, const UserIR& ir)
{
    // The null undo manager keeps these writes out of the undo history. A listener on the tree is
    // called after each property that changes, so it can see new data beside an old id until the
    // last call.
    state.setProperty (irData, ir.data, nullptr)
        .setProperty (irRate, ir.rate, nullptr)
        .setProperty (irName, ir.name, nullptr)
        .setProperty (irPath, ir.path, nullptr)
        .setProperty (irId, ir.id, nullptr);
}

void copyUserIR (const juce::XmlElement& preset, juce::ValueTree& state)
{
    // The id alone decides. Without it none of the five is touched, so the stored response is
    // never mixed with parts of another.
    if (preset.getStringAttribute (irId).isEmpty())
        return;

    // Attributes are text, so the rate arrives in the tree as a string, which rateIn() then
    // parses.
    for (const auto& name : { irData, irRate, irName, irPath, irId })
        state.setProperty (name, preset.getStringAttribute (name), nullptr);
}

bool needsGateSwitch (const juce::XmlElement& root)
{
    constexpr float highestOffDb = -89.0f;
    const auto* gate = lastEntryFor (root, id::gate);

    // A stored threshold of -60 without a switch gives true; -89 or lower gives false, as does a
    // document with no gate entry at all.
    return ! hasGateSwitch (root) && gate != nullptr && tsq::stateXml::valueOf (*gate, highestOffDb) > highestOffDb;
}

void migrateGate (juce::XmlElement& root)
{
    // Both branches require that the switch is absent, so a document that has one passes through
    // unchanged. At -60 the switch is set to 1 and the threshold kept; at -90 only the threshold
    // is replaced.
    if (needsGateSwitch (root))
        tsq::stateXml::setValue (root, id::gateOn, 1.0f);
    else if (! hasGateSwitch (root))
        tsq::stateXml::setValue (root, id::gate, defaultGateDb);
}
} // namespace amp
