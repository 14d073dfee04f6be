/*
 * Describes the amp plugin to the shared product tests through one row, built during static
 * initialisation. Some of its views also name a helper, which takes the host and the open editor
 * and does what parameter values alone don't, such as turning to the rack or loading an impulse
 * response.
 */
#include "plugins/amp/PluginEditor.h"
#include "plugins/amp/dsp/cabinet/CabModel.h"
#include "tests/support/Files.h"
#include "tests/support/Product.h"

namespace
{
using namespace amp;

void turnToRack (test::Host&, tsq::EditorBase& editor)
{
    // The cast to a reference throws std::bad_cast if the editor is of another class, so a wrong
    // pairing cannot pass unnoticed.
    dynamic_cast<KyrrelAudioProcessorEditor&> (editor).setView (KyrrelAudioProcessorEditor::rackView);
}

void loadImpulseResponse (test::Host& host, tsq::EditorBase&)
{
    const auto taps = CabModel::synthesise (CabModel::shapes()[1], 0.5f, 0.6f).taps;
    test::Audio response (1, static_cast<int> (taps.size()));
    response.copyFrom (0, 0, taps.data(), response.getNumSamples());

    // Both files hold the same response and only the second is loaded; the first gives it a
    // neighbour in its folder.
    test::wavFile ("Studio B/2x12 close", response);
    dynamic_cast<KyrrelAudioProcessor&> (host.base()).loadIR (test::wavFile ("Studio B/2x12 one step back", response));
}

// Designated initialisers must keep the order in which test::Product declares its members. The
// loads marked 64 of 4096 repeat the first two settings with limits 1.3 times as high: 900 becomes
// 1170, and 1400 becomes 1820.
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
    .views = { { "guitar", { "Gtr - Modern Tight" } },
               { "bass", { "Bass - Studio Clean" } },
               { "guitar rack", { "Gtr - Stage Solo" }, turnToRack },
               { "bass rack", { "Bass - Metal Grind", { { id::chOn, 1.0f }, { id::chType, 2.0f } } }, turnToRack },
               { "impulse response", { "Gtr - Vintage Fuzz" }, loadImpulseResponse },
               { "no impulse response", { .values = { { id::cab, 7.0f } } } },
               { "no cabinet", { .values = { { id::cab, 8.0f }, { id::model, 4.0f } } } } },
});
} // namespace
