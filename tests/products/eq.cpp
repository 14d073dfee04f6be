/*
 * Describes the equaliser plugin to the shared product tests through one row. One helper builds
 * the same ten bells with or without dynamics, for the loads and a view; the other makes an action
 * that clicks a band's node once the editor is open.
 */
#include "plugins/eq/PluginProcessor.h"
#include "plugins/eq/ui/EQGraphView.h"
#include "tests/support/Product.h"

namespace
{
using namespace eq;

/** Dynamic ones have a threshold under the noise and the range to follow it, so their filters never settle. */
test::Product::Settings tenBells (bool areDynamic)
{
    test::Values values;

    for (int band = 0; band < numBands; ++band)
    {
        values[bandID (band, id::bypass)] = 0.0f;
        values[bandID (band, id::gain)] = band % 2 == 0 ? 6.0f : -3.0f;
        values[bandID (band, id::dynamic)] = areDynamic ? 1.0f : 0.0f;
        // Climbs by 3 dB a band from -52 and stops at -30: band 7 gets -31, while band 8 would get
        // -28 and is held at -30.
        values[bandID (band, id::threshold)] = std::min (-52.0f + 3.0f * static_cast<float> (band), -30.0f);
        values[bandID (band, id::range)] = 24.0f;
    }

    return { .values = values };
}

// The lambda holds its own copy of the band number, so it stays valid after this function returns.
// It asks the graph for the node's position only when it runs, and so finds the node wherever the
// view's settings have put it.
auto pointAt (int band)
{
    return [band] (test::Host&, tsq::EditorBase& editor)
    {
        auto& graph = test::find<EQGraphView> (editor);
        test::Pointer (graph).click (graph.nodePosition (band));
    };
}

const test::ProductRow row ({
    .name = "TIRRANE",
    .create = [] { return std::make_unique<TirraneAudioProcessor>(); },
    .numParameters = 122,
    .numPresets = 8,
    .busy = { "Kick Shape",
              { { bandID (3, id::dynamic), 1 },
                { bandID (3, id::threshold), -45 },
                { bandID (7, id::target), static_cast<float> (BandTarget::Mid) } } },
    .loads = { { "ten settled stereo bells", tenBells (false), 45.0 },
               { "ten dynamic bands, all reducing", tenBells (true), 250.0 } },
    .views = { { "dynamic band",
                 { "Kick Shape", { { bandID (3, id::dynamic), 1 }, { bandID (3, id::threshold), -20 } } },
                 pointAt (3) },
               { "soloed pass filter", { "Guitar Fit", { { bandID (9, id::solo), 1 } } }, pointAt (9) },
               { "ten dynamic bands", tenBells (true) } },
});
} // namespace
