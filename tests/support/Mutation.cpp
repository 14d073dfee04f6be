/*
 * Damages a block of bytes at random, to try parsers on input that is nearly right. The public
 * function copies the block into a string and passes it through one to three injuries, each
 * working on the result of the one before. All choices come from the caller's generator, so the
 * same seed and data give the same damage.
 */
#include "tests/support/Mutation.h"

namespace test
{
namespace
{
// Numbers at the edges of types among them: 1e39 is past the largest float, about 3.4e38, and 3e9
// past the largest 32-bit int, 2147483647.
constexpr const char* awkwardValues[] { "nan",
                                        "inf",
                                        "-inf",
                                        "1e39",
                                        "-1e38",
                                        "3e9",
                                        "1e-45",
                                        "-1",
                                        "",
                                        "~root",
                                        "../../etc",
                                        "&#xd800;",
                                        "&#0;",
                                        "&#x7fffffff;",
                                        "0x1",
                                        "\xff\xfe",
                                        "\xe2",
                                        "0.5",
                                        "99999999999999999999",
                                        "3e299999952316284",
                                        "-1e-99999999999" };

// Several of these open something that they do not close, so that the rest of the document is read
// as part of it.
constexpr const char* awkwardMarkup[] { "<",
                                        ">",
                                        "\"",
                                        "&",
                                        "<![CDATA[",
                                        "<!--",
                                        "<PARAM/>",
                                        "text",
                                        " base64:a=\"999999999.A\"",
                                        "<?",
                                        "<!DOCTYPE a [",
                                        "\xff\xff\xff\x7f" };

// The size is deduced from the array, so a word added to a list is drawn without any other change.
template <size_t size>
const char* anyOf (const char* const (&words)[size], juce::Random& random)
{
    return words[random.nextInt (static_cast<int> (size))];
}

/** Keeps the markup whole, so that the value gets as far as the code that reads it. */
void replaceNextQuotedValue (std::string& bytes, size_t from, const char* value)
{
    // Looks forward only, and leaves the bytes alone if no value in double quotes follows. In <a
    // id="x"/> the opening is found at 5 and the closing quote at 8, so the one byte at 7 is
    // replaced.
    if (const auto opening = bytes.find ("=\"", from); opening != std::string::npos)
        if (const auto closing = bytes.find ('"', opening + 2); closing != std::string::npos)
            bytes.replace (opening + 2, closing - opening - 2, value);
}

// The bytes must not be empty, as the position is drawn from below their size.
void injure (std::string& bytes, juce::Random& random)
{
    constexpr int headerSize = 64; // Where formats keep the sizes and rates that matter most.

    const auto size = static_cast<int> (bytes.size());
    // One draw in four is kept to the first 64 bytes, or to all of them if there are fewer.
    const auto at = static_cast<size_t> (random.nextInt (random.nextInt (4) == 0 ? std::min (size, headerSize) : size));
    const auto span = static_cast<size_t> (1 + random.nextInt (40));

    // Ten equal draws set the weights: two change a byte, one each cuts, repeats, inserts markup
    // or overwrites four bytes, and the other four replace a quoted value.
    switch (random.nextInt (10))
    {
        case 0:
        case 1:
            bytes[at] = static_cast<char> (random.nextInt (256));
            break;
        case 2:
            // Takes out 1 to 40 bytes or everything from here on, which empties the string if the
            // position is 0.
            bytes.erase (at, random.nextBool() ? span : std::string::npos);
            break;
        case 3:
            bytes.insert (at, bytes.substr (at, span));
            break;
        case 4:
            bytes.insert (at, anyOf (awkwardMarkup, random));
            break;
        case 5:
            // With fewer than four bytes left, the string grows to hold all four.
            bytes.replace (at, 4, random.nextBool() ? "\xff\xff\xff\x7f" : "\xff\xff\xff\xff");
            break;
        default:
            replaceNextQuotedValue (bytes, at, anyOf (awkwardValues, random));
    }
}
} // namespace

juce::MemoryBlock mutated (const juce::MemoryBlock& original, juce::Random& random)
{
    std::string bytes (original.begin(), original.end());

    // An injury may have cut everything away, and the next one needs at least one byte.
    for (int left = 1 + random.nextInt (3); left > 0 && ! bytes.empty(); --left)
        injure (bytes, random);

    return { bytes.data(), bytes.size() };
}
} // namespace test
