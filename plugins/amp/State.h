#pragma once

#include "plugins/amp/dsp/cabinet/UserIR.h"

#include <juce_data_structures/juce_data_structures.h>

/** What KYRREL's states and preset files hold beyond the parameters, and what older ones lack. */
namespace amp
{
// The user's impulse response is five properties of the parameter tree's root. The caller holds the state lock.
UserIR readUserIR (const juce::ValueTree& state);
void writeUserIR (juce::ValueTree& state, const UserIR& ir);

/** A preset without a response leaves the stored one in place. */
void copyUserIR (const juce::XmlElement& preset, juce::ValueTree& state);

/** Before the gate had a switch, its lowest threshold meant off. True for such a document with the gate in use. */
bool needsGateSwitch (const juce::XmlElement& root);

/** Gives a state from before the switch the same sound, and a useful threshold for when the gate is switched on. */
void migrateGate (juce::XmlElement& root);
} // namespace amp
