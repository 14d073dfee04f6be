/*
 * Builds the strip's parameter layout and looks its band parameters up again for the audio code.
 * createLayout() collects the parameters in one list, group by group, and takes the bands and the
 * routing choices from the tables in the header. A change to a table row therefore reaches the
 * layout and lookUp() alike.
 */
#include "plugins/strip/Parameters.h"

namespace strip
{
namespace
{
// Purify gets -18 to 0 dB and Highlighter 0 to 18 dB, so the default gain of 0 is the upper end of
// one range and the lower end of the other.
constexpr float maxBandGainDb = 18.0f;

void addBypasses (tsq::ParameterList& params)
{
    // The parameters are bypasses, so false means that the module is working.
    tsq::addBool (params, id::bypassGlobal, "Global Bypass", false);
    tsq::addBool (params, id::bypassInput, "Input Bypass", false);
    tsq::addBool (params, id::bypassPurify, "Purify Bypass", false);
    tsq::addBool (params, id::bypassDynamics, "Dynamics Bypass", false);
    tsq::addBool (params, id::bypassHighlighter, "Highlighter Bypass", false);
    tsq::addBool (params, id::bypassOutput, "Output Bypass", false);
}

void addInput (tsq::ParameterList& params)
{
    tsq::addFloat (params, id::inputGain, "Drive", -24.0f, 24.0f, 0.0f, tsq::textDb);
    tsq::addFloat (params, id::gateThreshold, "Gate Threshold", -80.0f, 0.0f, -80.0f, tsq::textDb);
    tsq::addFloat (params, id::gateRange, "Gate Range", -80.0f, 0.0f, 0.0f, tsq::textDb);
    tsq::addFloat (params, id::gateRelease, "Gate Release", 10.0f, 2000.0f, 100.0f, tsq::textMs, 200.0f);
    tsq::addBool (params, id::gateSidechain, "Gate Sidechain", false);
}

void addBands (tsq::ParameterList& params, const BandTable& bands, const char* gainSuffix, float minDb, float maxDb)
{
    for (const auto& band : bands)
    {
        const juce::String name (band.name);
        // The suffix completes the name, as in "Rumble Cut" or "Air Boost".
        tsq::addFloat (params, band.gainId, name + gainSuffix, minDb, maxDb, 0.0f, tsq::textDb);
        // The last argument is the geometric mean of the range, as many octaves from the bottom as
        // from the top: about 63 Hz for 20 to 200 Hz. It needs limits above 0.
        tsq::addFloat (params, band.freqId, name + " Freq", band.fMin, band.fMax, band.fDefault, tsq::textHz,
                       std::sqrt (band.fMin * band.fMax));
    }
}

void addDynamics (tsq::ParameterList& params)
{
    tsq::addFloat (params, id::compThreshold, "Threshold", -60.0f, 0.0f, -20.0f, tsq::textDb);
    tsq::addFloat (params, id::compRatio, "Ratio", 1.0f, 20.0f, 4.0f, tsq::textRatio, 5.0f);
    tsq::addFloat (params, id::compAttack, "Attack", 0.1f, 100.0f, 10.0f, tsq::textMs, 10.0f);
    tsq::addFloat (params, id::compRelease, "Release", 10.0f, 1000.0f, 100.0f, tsq::textMs, 120.0f);
    tsq::addFloat (params, id::compDensity, "Density", 0.0f, 100.0f, 0.0f, tsq::textPct);
    tsq::addBool (params, id::linkDynamics, "Link Act/Rel", false);
    tsq::addBool (params, id::compSidechain, "Comp Sidechain", false);
}

void addOutput (tsq::ParameterList& params)
{
    tsq::addFloat (params, id::outputGain, "Output", -24.0f, 24.0f, 0.0f, tsq::textDb);
    // The only switch in this layout that starts on.
    tsq::addBool (params, id::limiterOn, "Limiter", true);
    tsq::addBool (params, id::phaseInvert, "Phase", false);
    tsq::addBool (params, id::deltaListen, "Delta", false);
    tsq::addBool (params, id::autoLevel, "Auto Level", false);
}
} // namespace

juce::StringArray routingNames (const juce::String& arrow)
{
    const auto nameOf = [] (Stage stage) {
        // The stage's value is the index, so the names must stand in the order of the enum.
        return std::array { "Purify", "Dynamics", "Highlighter" }[static_cast<size_t> (stage)];
    };

    juce::StringArray names;

    for (const auto& [first, second, third] : routings)
        names.add (nameOf (first) + arrow + nameOf (second) + arrow + nameOf (third));

    return names;
}

juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
{
    tsq::ParameterList params;
    // Choice 0, the default, is the first row of routings: "Purify -> Dynamics -> Highlighter".
    tsq::addChoice (params, id::routingOrder, "Signal Routing", routingNames (" -> "), 0);
    addBypasses (params);
    addInput (params);
    addBands (params, purifyBands, " Cut", -maxBandGainDb, 0.0f);
    addDynamics (params);
    addBands (params, highlighterBands, " Boost", 0.0f, maxBandGainDb);
    addOutput (params);
    return { params.begin(), params.end() };
}

RawParameters::Bands RawParameters::lookUp (const BandTable& table) const
{
    Bands bands;

    // Keeps the table's order, so entry i belongs to row i. The frequency goes first, as in Band,
    // though the table lists the gain first; both have the same type, so the compiler would not
    // notice a swap.
    for (const auto& band : table)
        bands.push_back ({ { state, band.freqId }, { state, band.gainId } });

    return bands;
}
} // namespace strip
