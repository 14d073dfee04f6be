/*
 * Describes the delay plugin to the shared product tests through one row of counts, settings, load
 * limits and views.
 */
#include "plugins/delay/PluginProcessor.h"
#include "tests/support/Product.h"

namespace
{
namespace id = delay::id;

// The tape load sets no style and so relies on tape being the default, whereas analogue and
// digital pick theirs with the values 1 and 2. The busy settings key the ducker externally, which
// goes with hasSidechain.
const test::ProductRow row ({
    .name = "ECHTARRA",
    .create = [] { return std::make_unique<EchtarraAudioProcessor>(); },
    .numParameters = 13,
    .numPresets = 6,
    .hasSidechain = true,
    .busy = { "Worn Cassette",
              { { id::time, 2.0f },
                { id::mix, 70.0f },
                { id::pingPong, 1.0f },
                { id::duckAmount, 20.0f },
                { id::duckExternal, 1.0f } } },
    .tempoSynced = test::Product::Settings { .values = { { id::sync, 1.0f } } },
    .loads = { { "tape with modulation", { .values = { { id::modulation, 35.0f } } }, 90.0 },
               { "analogue", { .values = { { id::style, 1.0f } } }, 45.0 },
               { "digital", { .values = { { id::style, 2.0f } } }, 35.0 } },
    .heapBudgetMb = 6.0,
    .views = { { "tape", { "Endless Tape" } },
               { "analogue", { "Dub Ping-Pong" } },
               { "digital", { "Crystal Eighths" } } },
});
} // namespace
