// The standard library and GoogleTest only, so that these run built with any standard library.

#include "shared/processor/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace test
{
namespace
{
using Limits = std::numeric_limits<double>;
// Stands for text that is refused, as against a zero that was read.
constexpr std::optional<double> none;

/** Exactly, and a zero's sign too. */
void expectSame (const std::optional<double>& read, const std::optional<double>& expected, std::string_view text)
{
    // Checked first, since both optionals are dereferenced below. The assertion returns from this
    // helper alone, so a failed case does not keep the later ones from running.
    ASSERT_EQ (read.has_value(), expected.has_value()) << '"' << text << '"';

    if (read.has_value())
    {
        EXPECT_EQ (*read, *expected) << '"' << text << '"';
        // -0.0 == 0.0 holds, so the comparison above would let a lost sign pass.
        EXPECT_EQ (std::signbit (*read), std::signbit (*expected)) << '"' << text << '"';
    }
}
} // namespace

TEST (NumberText, ReadsStoredTextOnlyWhenItIsWhollyANumber)
{
    // Kept in a variable because the table holds views: a temporary string would be gone once the
    // table is built.
    const auto farDigit = "9007199254740993." + std::string (2000, '0') + "1";
    // The last text is given its length of 3, since a view made from the literal alone would end
    // at the null character and read as "1". The literal is split because "\02" would be one octal
    // escape.
    const std::pair<std::string_view, std::optional<double>> cases[] {
        { "4500.00048828125", 4500.00048828125 },
        { " 1.25\n", 1.25 },
        { "-0.5", -0.5 },
        { "+2", 2.0 },
        { ".5", 0.5 },
        { "5.", 5.0 },
        { "2.5E+2", 250.0 },
        { "1e-5", 1.0e-5 },
        { "1.7976931348623157e308", Limits::max() },
        { "4.9e-324", Limits::denorm_min() },
        // Halfway between two doubles, the even one; a digit beyond, however far, rounds up.
        { "9007199254740993", 9007199254740992.0 },
        { farDigit, 9007199254740994.0 },
        // Exponents that no int holds.
        { "0e99999999999", 0.0 },
        { "-0.0e-99999999999", -0.0 },
        { "0e+2147483648", 0.0 },
        { "1e99999999999", none },
        { "1e-99999999999", none },
        { "1e309", none },
        { "1e-400", none },
        // Damage.
        { "", none },
        { " ", none },
        { "abc", none },
        { "0x1p3", none },
        { "+-1", none },
        { "--1", none },
        { "0,5", none },
        { "4.500,00048828125", none },
        { "1.5x", none },
        { "1e", none },
        { ".", none },
        { "- 1", none },
        { "inf", none },
        { "-infinity", none },
        { "nan", none },
        { std::string_view ("1\0"
                            "2",
                            3),
          none },
    };

    for (const auto& [text, expected] : cases)
        expectSame (tsq::readStoredNumber (text), expected, text);
}

TEST (NumberText, ReadsTheNumberThatTypedTextBeginsWith)
{
    // Here text that begins with no number gives 0, and an empty result is left for a number
    // outside a double's range, as "1e999". An exponent without digits is not part of the number:
    // "1e+ Hz" reads as 1.
    const std::pair<std::string_view, std::optional<double>> cases[] {
        { "2k", 2.0 },  { "  -3 dB", -3.0 }, { "1e", 1.0 },     { "1e+ Hz", 1.0 },     { ".5 s", 0.5 },
        { "0,5", 0.0 }, { "0x1p3", 0.0 },    { "abc", 0.0 },    { "", 0.0 },           { "+-1", 0.0 },
        { "inf", 0.0 }, { "nan", 0.0 },      { "1e999", none }, { "-1e-999 s", none }, { "0e99999999999x", 0.0 },
    };

    for (const auto& [text, expected] : cases)
        expectSame (tsq::readTypedNumber (text), expected, text);
}

TEST (NumberText, WritesTheShortestTextThatReadsBackExactly)
{
    // 0.1f widened to double is another number than 0.1, so it takes more digits to read back.
    const std::pair<double, std::string_view> cases[] {
        { 4500.00048828125, "4500.00048828125" },
        { 1.25, "1.25" },
        { 20000.0, "20000" },
        { 0.1, "0.1" },
        { static_cast<double> (0.1f), "0.10000000149011612" },
        { -0.0, "-0" },
        { 1.0e-5, "1e-05" },
        { 1.0e21, "1e+21" },
        { Limits::max(), "1.7976931348623157e+308" },
        { Limits::denorm_min(), "5e-324" },
    };

    for (const auto& [value, expected] : cases)
    {
        EXPECT_EQ (tsq::writeNumber (value).view(), expected);
        expectSame (tsq::readStoredNumber (tsq::writeNumber (value).view()), value, expected);
    }

    EXPECT_EQ (tsq::writeNumber (1.25, 3).view(), "1.250");
    EXPECT_EQ (tsq::writeNumber (0.6f, 3).view(), "0.600");
    // The largest magnitude with the most decimals: a sign, 309 digits, the point and the decimals
    // must all fit.
    EXPECT_EQ (tsq::writeNumber (-std::numeric_limits<double>::max(), tsq::NumberText::maxDecimals).view().size(),
               1 + 309 + 1 + tsq::NumberText::maxDecimals);
}
} // namespace test
