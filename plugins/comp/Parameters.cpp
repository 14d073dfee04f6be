/*
 * Builds the parameter list that the processor passes to its base class on construction. Each
 * entry ties a string from comp::id to a display name, a default and, where it has one, a range or
 * a set of choices. The processor and the editor then look the parameters up by the same strings.
 */
#include "plugins/comp/Parameters.h"

#include "shared/processor/ParameterHelpers.h"

namespace comp
{
juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
{
    tsq::ParameterList params;

    tsq::addBool (params, id::bypass, "Bypass", false);
    // The order must match CompStyle::Index, because the chosen index picks the row of the style
    // table: choice 2, Smooth, reads the third row.
    tsq::addChoice (params, id::style, "Style", { "Punch (VCA)", "Dynamic (FET)", "Smooth (Opto)", "Warm (Tube)" }, 0);
    tsq::addFloat (params, id::compression, "Compression", 0.0f, 100.0f, 0.0f, tsq::textPct);
    tsq::addFloat (params, id::attack, "Attack", 0.0f, 100.0f, 35.0f, tsq::textPct);
    tsq::addFloat (params, id::release, "Release", 0.0f, 100.0f, 50.0f, tsq::textPct);
    tsq::addBool (params, id::linkTime, "Link Times", false);
    tsq::addFloat (params, id::mix, "Mix (Dry/Wet)", 0.0f, 100.0f, 100.0f, tsq::textPct);
    tsq::addBool (params, id::autoGain, "Auto Gain", true);
    tsq::addFloat (params, id::trim, "Output Trim", -12.0f, 12.0f, 0.0f, tsq::textDb);
    tsq::addFloat (params, id::keyLowCut, "Sidechain HPF", 20.0f, 500.0f, 20.0f, tsq::textHz, 100.0f);
    tsq::addFloat (params, id::keyHighCut, "Sidechain LPF", 500.0f, 20000.0f, 20000.0f, tsq::textHz, 5000.0f);
    tsq::addBool (params, id::externalKey, "External Sidechain", false);
    tsq::addBool (params, id::lookahead, "Lookahead", false);
    tsq::addBool (params, id::keyListen, "Key Listen", false);
    tsq::addBool (params, id::autoRelease, "Auto Release", false, /* versionHint */ 2);

    return { params.begin(), params.end() };
}
} // namespace comp
