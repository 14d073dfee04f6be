/*
 * Describes the test support's own probe processor in one row, so that the framework has a load
 * limit of its own, apart from any plugin.
 */
#include "tests/support/Probe.h"
#include "tests/support/Product.h"

namespace
{
const test::ProductRow row ({
    .name = "Probe",
    .create = [] { return std::make_unique<test::ProbeProcessor>(); },
    .numParameters = 5,
    .numPresets = 2,
    .hasSidechain = true,
    .allowsMonoToStereo = true,
    .isProbe = true,
    .busy = { .preset = "Loud" },
    .loads = { { "the framework alone", {}, 5.0 } },
    .views = { { "default", { .values = { { test::probeId::gain, -6.0f } } } } },
});
} // namespace
