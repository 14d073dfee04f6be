/*
 * Keeps a table of products in order of name, filled by ProductRow's constructor, and opens a row
 * as a Host. Preset comes first, then single values, then preparation.
 */
#include "tests/support/Product.h"

namespace test
{
namespace
{
std::vector<Product>& table()
{
    // Made on first use, so a row that another source file adds during static initialisation finds
    // a constructed vector.
    static std::vector<Product> rows;
    return rows;
}
} // namespace

std::unique_ptr<Host> Product::open (const Settings& settings, const Setup& setup) const
{
    auto instance = create();

    if (settings.preset.isNotEmpty())
    {
        if (! instance->presets.isFactoryPreset (settings.preset))
            throw std::invalid_argument ("No factory preset is called " + settings.preset.toStdString());

        instance->presets.loadPreset (settings.preset);
    }

    return std::make_unique<Host> (std::move (instance), settings.values, setup);
}

const std::vector<Product>& products() { return table(); }

ProductRow::ProductRow (Product product)
{
    const auto comesLater = [&] (const Product& other) { return other.name.compareIgnoreCase (product.name) > 0; };
    // The order holds whichever constant is initialised first.
    table().insert (std::find_if (table().begin(), table().end(), comesLater), product);
}
} // namespace test
