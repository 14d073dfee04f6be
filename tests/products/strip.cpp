/*
 * Describes the channel strip plugin to the shared product tests through one row. Its busy
 * settings, both loads and one view start from the same hard-working values and add a few of their
 * own.
 */
#include "plugins/strip/PluginProcessor.h"
#include "plugins/strip/ui/EqScreen.h"
#include "tests/support/Product.h"

namespace
{
using namespace strip;

/** For noise at -18 dBFS: the gate part closed, and all ten bands, the compressor and the limiter at work. */
test::Values working (test::Values more)
{
    // Inserting leaves a key that is already there alone, so whatever the caller passes in wins
    // over the values here and in the loop below. Assigning with [] instead would overwrite the
    // caller's choice.
    more.insert ({ { id::gateThreshold, -14.0f },
                   { id::gateRange, -12.0f },
                   { id::compThreshold, -30.0f },
                   { id::outputGain, 12.0f },
                   { id::autoLevel, 1.0f } });

    for (int i = 0; i < numBands; ++i)
        more.insert ({ { purifyBands[i].gainId, -3.0f }, { highlighterBands[i].gainId, 4.0f } });

    return more;
}

void hoverOverAir (test::Host& host, tsq::EditorBase& editor)
{
    auto& screen = test::find<EqScreen> (editor);
    const EqAxes axes (screen);
    // The point is worked out from the current parameter values through the screen's own axes, so
    // the pointer lands on the air band wherever the view has set it, here at a gain of 18. It
    // only moves and doesn't click.
    test::Pointer (screen).moveTo (
        { axes.frequency.xFor (host.get (id::airFreq)), axes.yFor (host.get (id::airGain)) });
}

const test::ProductRow row ({
    .name = "Velmorin",
    .create = [] { return std::make_unique<VelmorinAudioProcessor>(); },
    .numParameters = 44,
    .numPresets = 5,
    .hasSidechain = true,
    .busy = { .values =
                  working ({ { id::compDensity, 50.0f }, { id::gateSidechain, 1.0f }, { id::compSidechain, 1.0f } }) },
    .loads = { { "all but density", { .values = working ({}) }, 230.0 },
               { "with density", { .values = working ({ { id::compDensity, 50.0f } }) }, 450.0 } },
    .views = { { "vocal", { "Vocal Modern", { { id::outputGain, 6.0f } } } },
               { "bypassed and hovered",
                 { .values =
                       working ({ { id::bypassPurify, 1.0f }, { id::airGain, 18.0f }, { id::routingOrder, 5.0f } }) },
                 hoverOverAir } },
});
} // namespace
