#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>

/** The suite's one reader of numbers from outside, and its one writer of the numbers that it stores. Both speak one
    form, whatever locale the host or another plug-in has set for the process: an optional sign, digits with or without
    a point, and an optional exponent. The reader takes no "inf", "nan" or hexadecimal, and no exponent, however long,
    overflows it, as one does JUCE's. They need nothing beyond the standard library and the C library, so
    that they build alike with every standard library; JUCE's text converts through `toStdString`. */
namespace tsq
{
/** A number that the suite has stored: a state, a preset, a file of its own. Space may stand around it; anything else,
    as "abc", "", "0,5" or "1.5x", is damage and gives nothing, and so does a number that is not finite or lies beyond
    the range of a double. */
std::optional<double> readStoredNumber (std::string_view text);

/** The number that typed text begins with, after any space: "2k" is 2, and text that begins with no number is 0.
    A number beyond the range of a double gives nothing. */
std::optional<double> readTypedNumber (std::string_view text);

/** A number's text, held in place, so that writing one allocates nothing. */
class NumberText
{
public:
    static constexpr int maxDecimals = 32;

    const char* c_str() const noexcept { return chars.data(); }
    std::string_view view() const noexcept { return { chars.data(), length }; }

private:
    friend NumberText writeNumber (double);
    friend NumberText writeNumber (double, int);

    // Room for the largest double written out with the most decimals, a sign, a point and the terminating zero.
    std::array<char, std::numeric_limits<double>::max_exponent10 + maxDecimals + 4> chars {};
    size_t length = 0;
};

/** The shortest text that `readStoredNumber` reads back as exactly this value, and so does JUCE's reader for every
    value that a float can hold. */
NumberText writeNumber (double value);

/** The value rounded to this many decimals, up to `NumberText::maxDecimals`, all of them written. */
NumberText writeNumber (double value, int decimals);
} // namespace tsq
