#include "shared/processor/LegalName.h"

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
#include <unistd.h>
#endif

namespace tsq
{
namespace
{
constexpr long usualMaxNameBytes = 255;

/** What the file system gives a file's name in the folder, in bytes of UTF-8, asked of the nearest folder that exists,
    since a plug-in's presets folder is made with its first preset. */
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

/** Whether the character belongs to the one before it: a combining mark, as names in the commoner scripts hold them, a
    joiner, a variation selector or an emoji's skin tone. */
bool joinsThePrevious (juce::juce_wchar c)
{
    constexpr std::pair<juce::juce_wchar, juce::juce_wchar> ranges[] {
        { 0x0300, 0x036f }, { 0x0483, 0x0489 },                                             // Latin, Greek, Cyrillic
        { 0x0591, 0x05bd }, { 0x05bf, 0x05c7 },                                             // Hebrew
        { 0x0610, 0x061a }, { 0x064b, 0x065f }, { 0x0670, 0x0670 },                         // Arabic
        { 0x0900, 0x0903 }, { 0x093a, 0x094f }, { 0x0951, 0x0957 },   { 0x0962, 0x0963 },   // Devanagari
        { 0x0e31, 0x0e31 }, { 0x0e34, 0x0e3a }, { 0x0e47, 0x0e4e },                         // Thai
        { 0x3099, 0x309a },                                                                 // Kana
        { 0x1ab0, 0x1aff }, { 0x1dc0, 0x1dff }, { 0x20d0, 0x20ff },   { 0xfe20, 0xfe2f },   // For any script
        { 0x200c, 0x200d }, { 0xfe00, 0xfe0f }, { 0xe0100, 0xe01ef }, { 0x1f3fb, 0x1f3ff }, // Joiners, selectors, tones
    };

    return std::any_of (std::begin (ranges), std::end (ranges),
                        [c] (const auto& range) { return c >= range.first && c <= range.second; });
}
} // namespace

juce::String cutToBytes (const juce::String& name, int maxBytes)
{
    if (static_cast<int> (name.getNumBytesAsUTF8()) <= maxBytes)
        return name;

    int cut = 0, numBytes = 0;

    // The characters before the index take numBytes; the name as a whole takes more than maxBytes.
    for (auto [next, index] = std::pair (name.getCharPointer(), 0); numBytes <= maxBytes; ++index)
    {
        const auto c = next.getAndAdvance();

        if (! joinsThePrevious (c))
            cut = index;

        numBytes += static_cast<int> (juce::CharPointer_UTF8::getBytesRequiredFor (c));
    }

    return name.substring (0, cut);
}

juce::String legalFileName (const juce::File& folder, const juce::String& typedName, const juce::String& ending)
{
    // The characters that juce::File::createLegalFileName removes. Its bound of 128 characters is too many bytes for
    // some scripts and too few for others.
    const auto legal = typedName.removeCharacters ("\"#@,;:<>*^|?\\/").trim();
    const auto maxBytes = maxNameBytesIn (folder) - static_cast<int> (ending.getNumBytesAsUTF8());
    return cutToBytes (legal, maxBytes).trimEnd();
}
} // namespace tsq
