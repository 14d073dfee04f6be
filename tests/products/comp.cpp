/*
 * Describes the compressor plugin to the shared product tests through one row, with a helper for
 * the settings that two of its loads and a view have in common.
 */
#include "plugins/comp/PluginProcessor.h"
#include "tests/support/Product.h"

namespace
{
using namespace comp;

test::Product::Settings reducing (CompStyle::Index style)
{
    // The cast is needed because braces refuse to narrow a run-time enum to float, while constants
    // such as 70 convert exactly.
    return { .values = { { id::style, static_cast<float> (style) }, { id::compression, 70 }, { id::lookahead, 1 } } };
}

const test::ProductRow row ({
    .name = "Pellack",
    .create = [] { return std::make_unique<PellackAudioProcessor>(); },
    .numParameters = 15,
    .numPresets = 7,
    .hasSidechain = true,
    .busy = { "Vocal Up Front",
              { { id::compression, 80 }, { id::externalKey, 1 }, { id::lookahead, 1 }, { id::mix, 90 } } },
    .loads = { { "Punch, reducing, with look-ahead and auto gain", reducing (CompStyle::punch), 75.0 },
               { "Warm, likewise", reducing (CompStyle::warm), 320.0 } },
    .views = { { "Dynamic", { .preset = "Vocal Up Front" } },
               { "Punch", { .preset = "Punchy Drum Bus" } },
               { "Smooth", { "Vocal Smooth", { { id::linkTime, 1 } } } },
               { "Warm", reducing (CompStyle::warm) } },
});
} // namespace
