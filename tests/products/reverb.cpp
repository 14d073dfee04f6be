/*
 * Describes the reverb plugin to the shared product tests through one row of counts, settings,
 * load limits and views.
 */
#include "plugins/reverb/PluginProcessor.h"
#include "tests/support/Product.h"

namespace
{
namespace id = reverb::id;

// The plate load has empty settings and so counts on plate being the default style; the other
// three loads choose theirs by preset. The spring has a limit of its own, 170 against 80.
const test::ProductRow row ({
    .name = "HALVENNE",
    .create = [] { return std::make_unique<HalvenneAudioProcessor>(); },
    .numParameters = 12,
    .numPresets = 7,
    .hasSidechain = true,
    .busy = { "Surf Spring",
              { { id::size, 0.0f }, { id::preDelay, 3.3f }, { id::duckAmount, 20.0f }, { id::duckExternal, 1.0f } } },
    .loads = { { "plate", {}, 80.0 },
               { "hall", { "Big Hall" }, 80.0 },
               { "room, ducked", { "Ducked Room" }, 80.0 },
               { "spring", { "Surf Spring" }, 170.0 } },
    .views = { { "hall", { "Big Hall" } },
               { "plate", { "Vocal Plate" } },
               { "room", { "Ducked Room" } },
               { "spring", { "Surf Spring" } },
               { "frozen", { "Cathedral Pad", { { id::freeze, 1.0f } } } } },
});
} // namespace
