#pragma once

#include "tests/support/Product.h"

#include <gtest/gtest.h>

namespace test
{
inline void PrintTo (const Product& product, std::ostream* out) { *out << product.name; }

/** The fixture of what must hold for every row of the product table. */
class EveryProduct : public testing::TestWithParam<Product>
{
protected:
    /** Stereo, with the side chain fed where there is one. */
    test::Setup keyed() const { return { .sidechain = product.hasSidechain ? 2 : 0 }; }

    static void expectSameValues (const Host& host, const Values& expected)
    {
        for (const auto& [id, value] : expected)
            EXPECT_NEAR (host.get (id), value,
                         1.0e-5 * host.parameter (id).getNormalisableRange().getRange().getLength())
                << id;
    }

    static void randomise (Host& host, juce::Random& random)
    {
        for (auto* parameter : host.base().getParameters())
            parameter->setValueNotifyingHost (random.nextFloat());
    }

    const Product& product = GetParam();
};
} // namespace test
