/*
 * Holds the strip's parameter IDs, the tables of its bands and routings, and the struct through
 * which the parameters are read. The tables drive the rest: createLayout() makes parameters from
 * their rows, and RawParameters finds those again by the same IDs. The parameter tree must
 * therefore be built from createLayout() before a RawParameters is made on it.
 */
#pragma once

#include "plugins/strip/dsp/BandDesign.h"
#include "shared/processor/ParameterHelpers.h"

namespace strip::id // Saved projects and automation hold these strings: add, never rename.
{
// The lower case differs from the other IDs but has to stay, since IDs are compared with case.
inline constexpr auto routingOrder = "routing_order";

// In this group true switches something off. The editor shows the module switches inverted, so
// that a lit one means on.
inline constexpr auto bypassGlobal = "BYPASS_GLOBAL";
inline constexpr auto bypassInput = "BYPASS_INPUT";
inline constexpr auto bypassPurify = "BYPASS_PURIFY";
inline constexpr auto bypassDynamics = "BYPASS_DYNAMICS";
inline constexpr auto bypassHighlighter = "BYPASS_HIGHLIGHTER";
inline constexpr auto bypassOutput = "BYPASS_OUTPUT";

inline constexpr auto inputGain = "INPUT_GAIN";
inline constexpr auto gateThreshold = "GATE_THRESH";
inline constexpr auto gateRange = "GATE_RANGE";
inline constexpr auto gateRelease = "GATE_RELEASE";
inline constexpr auto gateSidechain = "GATE_SC_ENABLE";

// A band has two IDs, one for its gain and one for its frequency, and its table row below brings
// them together.
inline constexpr auto rumbleGain = "EQ_RUMBLE", rumbleFreq = "FREQ_RUMBLE";
inline constexpr auto mudGain = "EQ_MUD", mudFreq = "FREQ_MUD";
inline constexpr auto boxinessGain = "EQ_BOXINESS", boxinessFreq = "FREQ_BOXINESS";
inline constexpr auto nasalGain = "EQ_NASAL", nasalFreq = "FREQ_NASAL";
inline constexpr auto harshnessGain = "EQ_HARSHNESS", harshnessFreq = "FREQ_HARSHNESS";

inline constexpr auto compThreshold = "COMP_THRESH";
inline constexpr auto compRatio = "COMP_RATIO";
inline constexpr auto compAttack = "COMP_ATTACK";
inline constexpr auto compRelease = "COMP_RELEASE";
inline constexpr auto compDensity = "COMP_DENSITY";
inline constexpr auto linkDynamics = "LINK_DYNAMICS"; // For the editor alone.
inline constexpr auto compSidechain = "COMP_SC_ENABLE";

inline constexpr auto weightGain = "EQ_WEIGHT", weightFreq = "FREQ_WEIGHT";
inline constexpr auto bodyGain = "EQ_BODY", bodyFreq = "FREQ_BODY";
inline constexpr auto biteGain = "EQ_BITE", biteFreq = "FREQ_BITE";
inline constexpr auto presenceGain = "EQ_PRESENCE", presenceFreq = "FREQ_PRESENCE";
inline constexpr auto airGain = "EQ_AIR", airFreq = "FREQ_AIR";

inline constexpr auto outputGain = "OUTPUT_GAIN";
inline constexpr auto limiterOn = "LIMITER_ON";
inline constexpr auto phaseInvert = "PHASE_INVERT";
inline constexpr auto deltaListen = "DELTA_LISTEN";
inline constexpr auto autoLevel = "AUTO_LEVEL";
} // namespace strip::id

namespace strip
{
// One row describes a band for the layout, the look-up and the editor's knobs. The initialisers
// below go by position, so a new field belongs at the end or in every row. A table with fewer than
// numBands rows would still compile, but its last rows would hold null pointers.
struct BandInfo
{
    const char* gainId;
    const char* freqId;
    const char* name;
    // The default lies between the limits, and the limits are above 0, as the layout takes the
    // root of their product. Neighbouring ranges may overlap: Rumble ends at 200 Hz, while Mud
    // starts at 150 Hz.
    float fMin, fMax, fDefault; // Hz
    BandType type;
};

using BandTable = std::array<BandInfo, numBands>;

/** These only cut. */
inline constexpr BandTable purifyBands { {
    { id::rumbleGain, id::rumbleFreq, "Rumble", 20.0f, 200.0f, 60.0f, BandType::lowShelf },
    { id::mudGain, id::mudFreq, "Mud", 150.0f, 600.0f, 250.0f, BandType::peak },
    { id::boxinessGain, id::boxinessFreq, "Boxiness", 300.0f, 900.0f, 500.0f, BandType::peak },
    { id::nasalGain, id::nasalFreq, "Nasal", 800.0f, 2500.0f, 1500.0f, BandType::peak },
    { id::harshnessGain, id::harshnessFreq, "Harshness", 2500.0f, 9000.0f, 5000.0f, BandType::peak },
} };

/** These only boost. */
inline constexpr BandTable highlighterBands { {
    { id::weightGain, id::weightFreq, "Weight", 60.0f, 250.0f, 100.0f, BandType::lowShelf },
    { id::bodyGain, id::bodyFreq, "Body", 200.0f, 700.0f, 350.0f, BandType::peak },
    { id::biteGain, id::biteFreq, "Bite", 1500.0f, 4500.0f, 2500.0f, BandType::peak },
    { id::presenceGain, id::presenceFreq, "Presence", 3000.0f, 9000.0f, 4500.0f, BandType::peak },
    { id::airGain, id::airFreq, "Air", 8000.0f, 18000.0f, 12000.0f, BandType::highShelf },
} };

/** The three modules between input and output, whose order the user chooses. */
enum class Stage
{
    // The values 0, 1 and 2 pick the names in routingNames(), so a change of order here needs the
    // same change there.
    purify,
    dynamics,
    highlighter
};

// Three stages can be ordered in 3 x 2 x 1 = 6 ways.
inline constexpr int numRoutings = 6;

// The row number is the value of the routing parameter, and routingNames() lists the rows in this
// order. Moving a row would give saved projects another signal order. No stage appears twice in a
// row.
inline constexpr std::array<std::array<Stage, 3>, numRoutings> routings { {
    { Stage::purify, Stage::dynamics, Stage::highlighter },
    { Stage::dynamics, Stage::purify, Stage::highlighter },
    { Stage::purify, Stage::highlighter, Stage::dynamics },
    { Stage::highlighter, Stage::purify, Stage::dynamics },
    { Stage::dynamics, Stage::highlighter, Stage::purify },
    { Stage::highlighter, Stage::dynamics, Stage::purify },
} };

/** For each routing, the names of its stages with the arrow between them. */
juce::StringArray routingNames (const juce::String& arrow);

// The routing and the two band groups come from the tables above; the other parameters are written
// out in the function.
juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

/** The parameters that the audio thread reads. */
struct RawParameters
{
    struct Band
    {
        // lookUp() fills these by position, so their order matters.
        tsq::RawParameter freqHz, gainDb;
    };

    using Bands = std::vector<Band>;
    // Reads nothing but state, which lets the initialisers at the end of this struct call it
    // before the object is complete.
    Bands lookUp (const BandTable& table) const;

    // Must stay the first member: members are initialised in the order of declaration, and those
    // below use it. It is also the only one without an initialiser, so the tree is all that has to
    // be given. As a reference, it needs a tree that outlives this struct.
    const juce::AudioProcessorValueTreeState& state;

    // Its value is a row of routings, not a Stage.
    tsq::RawParameter routingOrder { state, id::routingOrder };

    // These cover the five modules one by one; the global bypass is not read through this struct.
    tsq::RawParameter bypassInput { state, id::bypassInput };
    tsq::RawParameter bypassPurify { state, id::bypassPurify };
    tsq::RawParameter bypassDynamics { state, id::bypassDynamics };
    tsq::RawParameter bypassHighlighter { state, id::bypassHighlighter };
    tsq::RawParameter bypassOutput { state, id::bypassOutput };

    tsq::RawParameter inputGainDb { state, id::inputGain };
    tsq::RawParameter gateThresholdDb { state, id::gateThreshold };
    tsq::RawParameter gateRangeDb { state, id::gateRange };
    tsq::RawParameter gateReleaseMs { state, id::gateRelease };
    tsq::RawParameter gateSidechain { state, id::gateSidechain };

    tsq::RawParameter compThresholdDb { state, id::compThreshold };
    tsq::RawParameter compRatio { state, id::compRatio };
    tsq::RawParameter compAttackMs { state, id::compAttack };
    tsq::RawParameter compReleaseMs { state, id::compRelease };
    tsq::RawParameter compDensityPct { state, id::compDensity };
    tsq::RawParameter compSidechain { state, id::compSidechain };

    tsq::RawParameter outputGainDb { state, id::outputGain };
    tsq::RawParameter limiterOn { state, id::limiterOn };
    tsq::RawParameter phaseInvert { state, id::phaseInvert };
    tsq::RawParameter deltaListen { state, id::deltaListen };
    tsq::RawParameter autoLevel { state, id::autoLevel };

    // Filling these vectors allocates memory, so the struct should be made ahead of time and not
    // on the audio thread.
    Bands purify = lookUp (purifyBands);
    Bands highlighter = lookUp (highlighterBands);
};
} // namespace strip
