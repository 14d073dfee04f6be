#include "plugins/amp/PluginProcessor.h"
#include "tests/support/Product.h"

namespace
{
using namespace amp;

const test::ProductRow row ({
    .name = "KYRREL",
    .create = [] { return std::make_unique<KyrrelAudioProcessor>(); },
    .numParameters = 59,
    .numPresets = 17,
    .allowsMonoToStereo = true,
    .busy = { "Gtr - Stage Solo",
              { { id::compOn, 1.0f },
                { id::lowCutOn, 1.0f },
                { id::highCutOn, 1.0f },
                { id::fizz, 30.0f },
                { id::chOn, 1.0f } } },
    .tempoSynced = test::Product::Settings { .values = { { id::dlOn, 1.0f }, { id::dlTime, 30.0f } } },
    .loads = { { "defaults", {}, 900.0 },
               { "stage solo", { "Gtr - Stage Solo" }, 1400.0 },
               { "defaults, 64 of 4096", {}, 1170.0, 4096, 64 },
               { "stage solo, 64 of 4096", { "Gtr - Stage Solo" }, 1820.0, 4096, 64 } },
    .heapBudgetMb = 12.0,
    .firstInstanceBudgetMs = 300.0,
    .laterInstanceBudgetMs = 50.0,
    .views = { { "guitar", { "Gtr - Classic Crunch" } } },
});
} // namespace
