#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The XML of host states and preset files. It comes from outside, so nothing in it is trusted. */
namespace tsq::stateXml
{
inline constexpr auto rootTag = "Parameters";
inline constexpr auto parameterTag = "PARAM";
inline constexpr auto idAttribute = "id";
inline constexpr auto valueAttribute = "value";

// About eight times what the largest state of the suite holds: TIRRANE's, with 125 tags and 248 attributes, two for
// each of its parameters. A document with more of either is refused before it is parsed.
inline constexpr int maxTags = 1024;
inline constexpr int maxAttributes = 2048;

// Both give null for anything that is not one whole parameter document, such as one cut short. Otherwise the tags have
// their proper case, and text nodes, binary attributes and children of the root with a damaged value are gone. From a
// host's block, which goes to the parameter tree and so to JUCE's reader, every other value of a child of the root is
// written again in the suite's own form; a preset's values are read by the suite alone.
std::unique_ptr<juce::XmlElement> fromHostBlock (const void* data, int sizeInBytes);
std::unique_ptr<juce::XmlElement> fromFile (const juce::File& file);

/** Takes out what a value tree cannot hold: text nodes, and binary attributes, which make it allocate whatever size
    they claim. One pass over the attributes, however many an element has, and a walk to each binary one, of which
    the suite writes none. */
void dropTextAndBinary (juce::XmlElement& root);

/** The tree as XML, its numbers written in the suite's own form, for a state or a preset file. */
std::unique_ptr<juce::XmlElement> toXml (const juce::ValueTree& tree);

/** An entry's "value" read as a number, or `fallback` where it has none or where it is damaged. */
float valueOf (const juce::XmlElement& entry, float fallback);

/** Replaces whatever the document says about this parameter. */
void setValue (juce::XmlElement& root, const juce::String& id, float value);

/** Leaves exactly one entry for each of the processor's parameters: its last stated value, in range, or its default. */
void complete (juce::XmlElement& root, const juce::AudioProcessor& processor);
} // namespace tsq::stateXml
