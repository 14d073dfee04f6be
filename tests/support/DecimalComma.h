#pragma once

#include <locale>

namespace test
{
/** While it lives, the process's C++ locale writes numbers as much of Europe does, 4.500,5, as a host or another
    plug-in may set it. Only the C++ locale: the C library's stays as it was. */
class DecimalComma
{
public:
    DecimalComma() : previous (std::locale::global (std::locale (std::locale::classic(), new Punctuation))) {}
    ~DecimalComma() { std::locale::global (previous); }

    DecimalComma (const DecimalComma&) = delete;
    DecimalComma& operator= (const DecimalComma&) = delete;

private:
    struct Punctuation : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    const std::locale previous;
};
} // namespace test
