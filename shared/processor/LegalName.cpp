#include "shared/processor/LegalName.h"

#include <utf8proc.h>

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
#include <unistd.h>
#endif

namespace tsq
{
namespace
{
constexpr long usualMaxNameBytes = 255;
} // namespace

int maxNameBytesIn (juce::File folder)
{
    auto max = usualMaxNameBytes;

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
    while (! folder.isDirectory() && folder != folder.getParentDirectory())
        folder = folder.getParentDirectory();

    if (const auto reported = pathconf (folder.getFullPathName().toRawUTF8(), _PC_NAME_MAX); reported > 0)
        max = std::min (reported, usualMaxNameBytes);
#endif

    return static_cast<int> (max);
}

juce::String cutToBytes (const juce::String& name, int maxBytes)
{
    if (static_cast<int> (name.getNumBytesAsUTF8()) <= maxBytes)
        return name;

    const auto bytesFor = [] (juce::juce_wchar c)
    { return static_cast<int> (juce::CharPointer_UTF8::getBytesRequiredFor (c)); };

    // Extended grapheme clusters, by the rules of the library's version of Unicode. The state carries what the rules
    // for flags and emoji sequences need to know of the characters before a pair.
    utf8proc_int32_t state = 0;
    auto cut = name.getCharPointer(), next = cut;
    auto previous = next.getAndAdvance();
    auto numBytes = bytesFor (previous);

    // The characters before next take numBytes; the name as a whole takes more than maxBytes.
    while (numBytes <= maxBytes)
    {
        const auto here = next;
        const auto c = next.getAndAdvance();

        if (utf8proc_grapheme_break_stateful (previous, c, &state))
            cut = here;

        previous = c;
        numBytes += bytesFor (c);
    }

    return { name.getCharPointer(), cut };
}

juce::String legalFileName (const juce::File& folder, const juce::String& typedName, const juce::String& ending)
{
    // Not juce::File::createLegalFileName itself: its bound of 128 characters is too many bytes for some scripts and
    // too few for others.
    const auto legal = typedName.removeCharacters (charactersRemovedFromNames).trim();
    const auto maxBytes = maxNameBytesIn (folder) - static_cast<int> (ending.getNumBytesAsUTF8());
    return cutToBytes (legal, maxBytes).trimEnd();
}
} // namespace tsq
