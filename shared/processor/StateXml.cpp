#include "shared/processor/StateXml.h"

namespace tsq::stateXml
{
namespace
{
constexpr juce::uint32 hostBlockMagic = 0x21324356; // "VC2!"
constexpr int hostBlockHeaderSize = 8;

/** JUCE's parser recurses once for each level of nesting and expands entities without limit, and a tree looks each
    property up by name as it is saved or changed, which takes time that grows with the square of their number. Every
    element brings a '<' and every attribute an '=', so counting those bounds both before anything is parsed. */
bool isSafeToParse (const juce::String& text)
{
    const std::string_view bytes (text.toRawUTF8());
    const auto count = [&] (char c) { return std::count (bytes.begin(), bytes.end(), c); };

    return count ('<') <= maxTags && count ('=') <= maxAttributes && ! text.containsIgnoreCase ("<!ENTITY");
}

template <typename Predicate>
void removeChildrenIf (juce::XmlElement& parent, Predicate shouldGo)
{
    for (auto* child = parent.getFirstChildElement(); child != nullptr;)
    {
        auto* candidate = std::exchange (child, child->getNextElement());

        if (shouldGo (*candidate))
            parent.removeChildElement (candidate, true);
    }
}

/** Reading an attribute by its index walks the list from the start, so the names are taken off the head of a copy,
    where they come in order at no cost. `twin` is that copy, and is left without attributes. */
void dropBinary (juce::XmlElement& element, juce::XmlElement& twin)
{
    for (juce::String name; (name = twin.getAttributeName (0)).isNotEmpty();)
    {
        const juce::Identifier attribute (name);

        if (name.startsWith ("base64:"))
            element.removeAttribute (attribute);

        twin.removeAttribute (attribute);
    }

    for (auto *child = element.getFirstChildElement(), *other = twin.getFirstChildElement(); child != nullptr;
         child = child->getNextElement(), other = other->getNextElement())
        dropBinary (*child, *other);
}

void dropText (juce::XmlElement& element)
{
    element.deleteAllTextElements();

    for (auto* child : element.getChildIterator())
        dropText (*child);
}

bool isParameter (const juce::XmlElement& element) { return element.getTagName().equalsIgnoreCase (parameterTag); }

bool isNonFiniteParameter (const juce::XmlElement& element)
{
    return isParameter (element) && ! std::isfinite (static_cast<float> (element.getDoubleAttribute (valueAttribute)));
}

std::unique_ptr<juce::XmlElement> fromText (const juce::String& text)
{
    auto root = isSafeToParse (text) ? juce::parseXML (text) : nullptr;

    if (root == nullptr || ! root->getTagName().equalsIgnoreCase (rootTag))
        return nullptr;

    root->setTagName (rootTag);
    dropTextAndBinary (*root);
    removeChildrenIf (*root, isNonFiniteParameter);

    for (auto* child : root->getChildIterator())
        if (isParameter (*child))
            child->setTagName (parameterTag);

    return root;
}

bool isEntryFor (const juce::XmlElement& element, const juce::String& id)
{
    return element.getStringAttribute (idAttribute) == id && isParameter (element);
}
} // namespace

void dropTextAndBinary (juce::XmlElement& root)
{
    dropText (root);
    juce::XmlElement twin (root);
    dropBinary (root, twin);
}

std::unique_ptr<juce::XmlElement> fromHostBlock (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= hostBlockHeaderSize
        || juce::ByteOrder::littleEndianInt (data) != hostBlockMagic)
        return nullptr;

    // The layout of AudioProcessor::getXmlFromBinary, which would parse the text unchecked.
    const auto* bytes = static_cast<const char*> (data);
    const auto statedLength = static_cast<int> (juce::ByteOrder::littleEndianInt (bytes + 4));
    const auto length = std::min (statedLength, sizeInBytes - hostBlockHeaderSize);

    return fromText (juce::String::createStringFromData (bytes + hostBlockHeaderSize, length));
}

std::unique_ptr<juce::XmlElement> fromFile (const juce::File& file) { return fromText (file.loadFileAsString()); }

void setValue (juce::XmlElement& root, const juce::String& id, float value)
{
    removeChildrenIf (root, [&] (const auto& child) { return isEntryFor (child, id); });

    auto* entry = root.createNewChildElement (parameterTag);
    entry->setAttribute (idAttribute, id);
    entry->setAttribute (valueAttribute, static_cast<double> (value));
}

void complete (juce::XmlElement& root, const juce::AudioProcessor& processor)
{
    for (const auto* any : processor.getParameters())
    {
        if (const auto* parameter = dynamic_cast<const juce::RangedAudioParameter*> (any))
        {
            const auto id = parameter->getParameterID();
            auto value = static_cast<double> (parameter->convertFrom0to1 (parameter->getDefaultValue()));

            for (const auto* child : root.getChildIterator())
                if (isEntryFor (*child, id))
                    value = child->getDoubleAttribute (valueAttribute, value);

            const auto& range = parameter->getNormalisableRange();
            setValue (root, id, range.snapToLegalValue (range.getRange().clipValue (static_cast<float> (value))));
        }
    }
}
} // namespace tsq::stateXml
