#include "plugins/reverb/Parameters.h"

namespace reverb
{
juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
{
    tsq::ParameterList params;
    tsq::addChoice (params, id::style, "Mode", { "Plate 140", "Hall 480L", "Room M7", "Spring BX20" }, 0);
    tsq::addBool (params, id::bypass, "Bypass", false);
    tsq::addFloat (params, id::preDelay, "Pre-Delay (ms)", 0.0f, 100.0f, 15.0f, tsq::textMs);
    tsq::addFloat (params, id::size, "Size", 0.0f, 100.0f, 50.0f, tsq::textPct);
    tsq::addFloat (params, id::mix, "Mix", 0.0f, 100.0f, 20.0f, tsq::textPct);
    tsq::addFloat (params, id::lowCut, "Low Cut (Hz)", 20.0f, 1000.0f, 100.0f, tsq::textHz, 150.0f);
    tsq::addFloat (params, id::highCut, "High Cut (Hz)", 2000.0f, 20000.0f, 12000.0f, tsq::textHz, 6500.0f);
    tsq::addFloat (params, id::damping, "Damping", 0.0f, 100.0f, 30.0f, tsq::textPct);
    tsq::addBool (params, id::duckExternal, "Duck External SC", false);
    tsq::addFloat (params, id::duckAmount, "Duck Amount", 0.0f, 100.0f, 0.0f, tsq::textPct);
    tsq::addFloat (params, id::duckRelease, "Duck Release", 10.0f, 1000.0f, 200.0f, tsq::textMs, 150.0f);
    tsq::addBool (params, id::freeze, "Freeze", false, /* versionHint */ 2);
    return { params.begin(), params.end() };
}

Settings Parameters::read() const noexcept
{
    return { .style = style.index (ReverbStyle::numStyles),
             .preDelayMs = preDelay.get(),
             .sizePercent = size.get(),
             .dampingPercent = damping.get(),
             .isFrozen = freeze.isOn(),
             .lowCutHz = lowCut.get(),
             .highCutHz = highCut.get(),
             .duckFromSidechain = duckExternal.isOn(),
             .duckPercent = duckAmount.get(),
             .duckReleaseMs = duckRelease.get(),
             .mix = mix.get() / 100.0f };
}
} // namespace reverb
