#include "shared/processor/StateXml.h"

#include "shared/processor/NumberText.h"

namespace tsq::stateXml
{
namespace
{
constexpr juce::uint32 hostBlockMagic = 0x21324356; // "VC2!"
constexpr int hostBlockHeaderSize = 8;

/** What one pass over a text finds out before it is parsed. */
struct Markup
{
    int numTags = 0, numAttributes = 0;
    bool isWhole = false; // One root, closed, with nothing but space, comments and instructions around it.
};

/** Finds where the markup that opens at `from` ends, just past `closer`; npos if the text ends first. */
size_t endOf (std::string_view text, size_t from, std::string_view closer)
{
    const auto found = text.find (closer, from);
    return found == std::string_view::npos ? found : found + closer.size();
}

/** Reads a tag from just past its '<' to its '>', counting its attributes. Values are skipped whole, in either quote,
    so that an '=' or a '<' in a path or a name counts for nothing. Gives npos for a tag that JUCE's parser would take
    apart differently: one that the text ends in, or that holds a stray quote or '<', or an unquoted value. */
size_t endOfTag (std::string_view text, size_t from, int& numAttributes)
{
    char quote = 0;
    auto expectsValue = false;

    for (auto i = from; i < text.size(); ++i)
    {
        const auto c = text[i];

        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
        }
        else if (expectsValue && ! juce::CharacterFunctions::isWhitespace (c))
        {
            if (c != '"' && c != '\'')
                return std::string_view::npos;

            quote = c;
            expectsValue = false;
        }
        else if (c == '=')
        {
            ++numAttributes;
            expectsValue = true;
        }
        else if (c == '"' || c == '\'' || c == '<')
        {
            return std::string_view::npos;
        }
        else if (c == '>')
        {
            return i + 1;
        }
    }

    return std::string_view::npos;
}

/** JUCE's parser takes a root whose opening tag the text ends in, or whose closing tag it ends in, as a whole element
    and reports no error; so a state cut short would read as one of defaults. It also recurses once for each level of
    nesting and expands entities without limit, and a tree looks each property up by name as it is saved or changed,
    which takes time that grows with the square of their number. So the text is walked once before it is parsed, for
    the tags, the attributes and where the root ends; a document type, which could declare entities, is refused. */
Markup scan (std::string_view text)
{
    constexpr std::pair<std::string_view, std::string_view> opaque[] { { "<!--", "-->" },
                                                                       { "<![CDATA[", "]]>" },
                                                                       { "<?", "?>" } };

    Markup markup;
    int depth = 0;
    auto rootIsClosed = false;

    for (size_t i = 0; i < text.size();)
    {
        const auto rest = text.substr (i);

        if (rest[0] != '<')
        {
            // Text belongs inside the root; around it only space may stand.
            if (depth == 0 && ! juce::CharacterFunctions::isWhitespace (rest[0]))
                return {};

            ++i;
            continue;
        }

        const auto* const skipped = std::find_if (std::begin (opaque), std::end (opaque),
                                                  [&] (const auto& pair) { return rest.starts_with (pair.first); });

        if (skipped != std::end (opaque))
            i = endOf (text, i + skipped->first.size(), skipped->second);
        else if (rest.starts_with ("<!"))
            return {};
        else if (rest.starts_with ("</"))
            i = endOf (text, i + 2, ">");
        else if (rootIsClosed)
            return {};
        else
            i = endOfTag (text, i + 1, markup.numAttributes);

        if (i == std::string_view::npos)
            return {};

        if (skipped != std::end (opaque))
            continue;

        if (rest[1] == '/')
            --depth;
        else if (++markup.numTags; text[i - 2] != '/')
            ++depth;

        if (depth < 0)
            return {};

        rootIsClosed = depth == 0;
    }

    markup.isWhole = rootIsClosed;
    return markup;
}

bool isSafeToParse (const juce::String& text)
{
    const auto markup = scan (text.toRawUTF8());
    return markup.isWhole && markup.numTags <= maxTags && markup.numAttributes <= maxAttributes;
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

/** An attribute's text as JUCE holds it, in UTF-8, without a copy. */
std::string_view viewOf (const juce::String& text) { return text.toRawUTF8(); }

/** Nothing where the value is not wholly a number, or not finite as a float, which no parameter can take. */
std::optional<double> numberIn (const juce::String& text)
{
    const auto value = readStoredNumber (viewOf (text));

    if (! value.has_value() || ! std::isfinite (static_cast<float> (*value)))
        return std::nullopt;

    return value;
}

/** Whether the child has no value, or one that is wholly a number that a parameter can take. */
bool hasUsableValue (const juce::XmlElement& child)
{
    return ! child.hasAttribute (valueAttribute) || numberIn (child.getStringAttribute (valueAttribute)).has_value();
}

/** The parameter tree reads the value of every child of the root that has a parameter's ID, whatever its tag, with
    JUCE's own reader, which no exponent may reach and which the process's locale may lead astray. So each value that
    it is handed is written again in the suite's own form, where it is not in that form already. */
void writeValuesInOurForm (juce::XmlElement& root)
{
    for (auto* child : root.getChildIterator())
    {
        const auto& text = child->getStringAttribute (valueAttribute);

        if (const auto value = numberIn (text); value.has_value())
            if (const auto ours = writeNumber (*value); ours.view() != viewOf (text))
                child->setAttribute (valueAttribute, ours.c_str());
    }
}

/** JUCE writes a tree's doubles in the process's C++ locale, which may hold a decimal comma. */
void writeNumbersOf (const juce::ValueTree& tree, juce::XmlElement& xml)
{
    for (int i = 0; i < tree.getNumProperties(); ++i)
        if (const auto name = tree.getPropertyName (i); tree[name].isDouble())
            xml.setAttribute (name, writeNumber (static_cast<double> (tree[name])).c_str());

    auto* child = xml.getFirstChildElement();

    for (const auto& subtree : tree)
    {
        writeNumbersOf (subtree, *child);
        child = child->getNextElement();
    }
}

std::unique_ptr<juce::XmlElement> fromText (const juce::String& text)
{
    auto root = isSafeToParse (text) ? juce::parseXML (text) : nullptr;

    if (root == nullptr || ! root->getTagName().equalsIgnoreCase (rootTag))
        return nullptr;

    root->setTagName (rootTag);
    dropTextAndBinary (*root);
    removeChildrenIf (*root, [] (auto& child) { return ! hasUsableValue (child); });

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

    auto root = fromText (juce::String::createStringFromData (bytes + hostBlockHeaderSize, length));

    if (root != nullptr)
        writeValuesInOurForm (*root);

    return root;
}

std::unique_ptr<juce::XmlElement> fromFile (const juce::File& file) { return fromText (file.loadFileAsString()); }

std::unique_ptr<juce::XmlElement> toXml (const juce::ValueTree& tree)
{
    auto xml = tree.createXml();

    if (xml != nullptr)
        writeNumbersOf (tree, *xml);

    return xml;
}

float valueOf (const juce::XmlElement& entry, float fallback)
{
    const auto value =
        entry.hasAttribute (valueAttribute) ? numberIn (entry.getStringAttribute (valueAttribute)) : std::nullopt;
    return value.has_value() ? static_cast<float> (*value) : fallback;
}

void setValue (juce::XmlElement& root, const juce::String& id, float value)
{
    removeChildrenIf (root, [&] (const auto& child) { return isEntryFor (child, id); });

    auto* entry = root.createNewChildElement (parameterTag);
    entry->setAttribute (idAttribute, id);
    entry->setAttribute (valueAttribute, writeNumber (value).c_str());
}

void complete (juce::XmlElement& root, const juce::AudioProcessor& processor)
{
    for (const auto* any : processor.getParameters())
    {
        if (const auto* parameter = dynamic_cast<const juce::RangedAudioParameter*> (any))
        {
            const auto id = parameter->getParameterID();
            auto value = parameter->convertFrom0to1 (parameter->getDefaultValue());

            for (const auto* child : root.getChildIterator())
                if (isEntryFor (*child, id))
                    value = valueOf (*child, value);

            const auto& range = parameter->getNormalisableRange();
            setValue (root, id, range.snapToLegalValue (range.getRange().clipValue (value)));
        }
    }
}
} // namespace tsq::stateXml
