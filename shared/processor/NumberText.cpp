#include "shared/processor/NumberText.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#if __has_include(<xlocale.h>)
#include <xlocale.h> // Where macOS declares strtod_l.
#endif

namespace tsq
{
namespace
{
bool isSpace (char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit (char c) { return c >= '0' && c <= '9'; }

std::string_view withoutLeadingSpace (std::string_view text)
{
    while (! text.empty() && isSpace (text.front()))
        text.remove_prefix (1);

    return text;
}

/** Where a number begins a text, and whether any of its digits is other than 0. */
struct Scanned
{
    std::string_view number;
    bool hasNonZeroDigit = false;
};

size_t skipDigits (std::string_view text, size_t from, bool* hasNonZeroDigit = nullptr)
{
    for (; from < text.size() && isDigit (text[from]); ++from)
        if (hasNonZeroDigit != nullptr && text[from] != '0')
            *hasNonZeroDigit = true;

    return from;
}

/** A sign, digits with or without a point, and an exponent that counts only if it has a digit. Empty where the text
    begins with no number: a second sign, a lone point, "inf", "nan". */
Scanned scan (std::string_view text)
{
    Scanned scanned;
    size_t end = text.starts_with ('-') || text.starts_with ('+') ? 1 : 0;
    const auto integerStart = end;

    end = skipDigits (text, end, &scanned.hasNonZeroDigit);
    auto numDigits = end - integerStart;

    if (end < text.size() && text[end] == '.')
    {
        const auto fractionStart = end + 1;
        end = skipDigits (text, fractionStart, &scanned.hasNonZeroDigit);
        numDigits += end - fractionStart;
    }

    if (numDigits == 0)
        return {};

    if (end < text.size() && (text[end] == 'e' || text[end] == 'E'))
    {
        auto exponent = end + 1;

        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+'))
            ++exponent;

        if (const auto exponentEnd = skipDigits (text, exponent); exponentEnd > exponent)
            end = exponentEnd;
    }

    scanned.number = text.substr (0, end);
    return scanned;
}

/** The C library's reader, in the C locale whatever the process has set, since the floating-point `std::from_chars`
    is missing from some standard libraries. It rounds correctly and takes exponents of any length. */
double convertInCLocale (std::string_view number)
{
    static const auto cLocale = newlocale (LC_ALL_MASK, "C", static_cast<locale_t> (nullptr));

    // The reader wants its text ended by a zero; most numbers are short enough to be copied without allocating.
    if (std::array<char, 64> terminated {}; number.size() < terminated.size())
    {
        std::copy (number.begin(), number.end(), terminated.begin());
        return strtod_l (terminated.data(), nullptr, cLocale);
    }

    return strtod_l (std::string (number).c_str(), nullptr, cLocale);
}

/** The number's value, rounded correctly. Where the standard library has the floating-point `std::from_chars`, it
    reads what it can, being the quicker, and the C library what lies beyond a double's range or reaches below its
    normal numbers, so that both give the same everywhere. */
double convert (std::string_view number)
{
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto unsigned_ = number.starts_with ('+') ? number.substr (1) : number;
    double value = 0.0;

    if (const auto read = std::from_chars (unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
        read.ec == std::errc() && read.ptr == unsigned_.data() + unsigned_.size()
        && (std::isnormal (value) || value == 0.0))
        return value;
#endif

    return convertInCLocale (number);
}

/** Nothing for a number that overflows, or that is not 0 and rounds to it. */
std::optional<double> valueOf (const Scanned& scanned)
{
    const auto value = convert (scanned.number);

    if (! std::isfinite (value) || (value == 0.0 && scanned.hasNonZeroDigit))
        return std::nullopt;

    return value;
}
} // namespace

std::optional<double> readStoredNumber (std::string_view text)
{
    text = withoutLeadingSpace (text);
    const auto scanned = scan (text);

    if (scanned.number.empty() || ! withoutLeadingSpace (text.substr (scanned.number.size())).empty())
        return std::nullopt;

    return valueOf (scanned);
}

std::optional<double> readTypedNumber (std::string_view text)
{
    const auto scanned = scan (withoutLeadingSpace (text));
    return scanned.number.empty() ? 0.0 : valueOf (scanned);
}

NumberText writeNumber (double value)
{
    NumberText text;
    const auto written = std::to_chars (text.chars.data(), text.chars.data() + text.chars.size() - 1, value);
    text.length = static_cast<size_t> (written.ptr - text.chars.data());
    return text;
}

NumberText writeNumber (double value, int decimals)
{
    assert (decimals >= 0 && decimals <= NumberText::maxDecimals);

    NumberText text;
    const auto written = std::to_chars (text.chars.data(), text.chars.data() + text.chars.size() - 1, value,
                                        std::chars_format::fixed, std::clamp (decimals, 0, NumberText::maxDecimals));
    text.length = static_cast<size_t> (written.ptr - text.chars.data());
    return text;
}
} // namespace tsq
