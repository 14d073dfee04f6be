/*
 * Names the amplifier's parameters and gives access to their current values. The strings in
 * amp::id join createLayout, which makes the parameters, to RawParameters, which looks them up.
 * RawParameters keeps a reference to the value tree and a reader for each id except bypass, so the
 * tree must hold the whole layout beforehand and must outlive it. Callers take a single value from
 * a public member, or the settings of a whole stage from a getter.
 */
#pragma once

#include "plugins/amp/dsp/CutFilters.h"
#include "plugins/amp/dsp/cabinet/CabSelection.h"
#include "plugins/amp/dsp/engine/Controls.h"
#include "plugins/amp/dsp/rack/FxSettings.h"
#include "shared/processor/ParameterHelpers.h"

namespace amp::id // Saved projects and automation hold these strings: add, never rename.
{
// Has no reader in RawParameters: the processor gives this id to its base class instead.
inline constexpr auto bypass = "bypass";
inline constexpr auto model = "model";
inline constexpr auto input = "input";
inline constexpr auto gate = "gate";
inline constexpr auto tight = "tight";
inline constexpr auto pedal = "pedal";
inline constexpr auto pedalDrive = "pedal_drive";
inline constexpr auto pedalTone = "pedal_tone";
inline constexpr auto pedalLevel = "pedal_level";
inline constexpr auto gain = "gain";
inline constexpr auto bass = "bass";
inline constexpr auto mid = "mid";
inline constexpr auto treble = "treble";
inline constexpr auto presence = "presence";
inline constexpr auto depth = "depth";
inline constexpr auto master = "master";
inline constexpr auto sag = "sag";
inline constexpr auto cleanLows = "clean_lows";
inline constexpr auto cab = "cab";
inline constexpr auto mic = "mic";
inline constexpr auto distance = "distance";
inline constexpr auto room = "room";
inline constexpr auto output = "output";
inline constexpr auto lowCutOn = "low_cut_on";
inline constexpr auto lowCut = "low_cut";
inline constexpr auto highCutOn = "high_cut_on";
inline constexpr auto highCut = "high_cut";
inline constexpr auto fizz = "fizz";
// The switch for the threshold held under "gate". getControls combines the two into one threshold.
inline constexpr auto gateOn = "gate_on";
inline constexpr auto gateRelease = "gate_release";
inline constexpr auto compOn = "comp_on";
inline constexpr auto comp = "comp";
inline constexpr auto pedalType = "pedal_type";
inline constexpr auto geqOn = "geq_on";
// An array, lowest band first, so that the layout and the readers can go through the bands by
// index. Its order must match the names in addRack, and an id missing at the end would be a null
// pointer.
inline constexpr std::array<const char*, numGeqBands> geq { "geq1", "geq2", "geq3", "geq4", "geq5", "geq6", "geq7" };
// The ch_ ids belong to the parameters that hosts show as Modulation, whether the type is chorus,
// flanger or vibrato.
inline constexpr auto chOn = "ch_on";
inline constexpr auto chRate = "ch_rate";
inline constexpr auto chDepth = "ch_depth";
inline constexpr auto chVoice = "ch_voice";
inline constexpr auto chMix = "ch_mix";
inline constexpr auto dlOn = "dl_on";
inline constexpr auto dlType = "dl_type";
inline constexpr auto dlSync = "dl_sync";
// Holds a knob position from 0 to 100. RawParameters::getFx turns it into milliseconds.
inline constexpr auto dlTime = "dl_time";
inline constexpr auto dlRepeats = "dl_repeats";
inline constexpr auto dlDuck = "dl_duck";
inline constexpr auto dlMix = "dl_mix";
inline constexpr auto chType = "ch_type";
inline constexpr auto rvOn = "rv_on";
inline constexpr auto rvType = "rv_type";
inline constexpr auto rvDecay = "rv_decay";
inline constexpr auto rvTone = "rv_tone";
inline constexpr auto rvMix = "rv_mix";
} // namespace amp::id

namespace amp
{
// In dB, and inside the Gate parameter's range of -90 to -20.
inline constexpr float defaultGateDb = -58.0f;

// The processor's value tree is built from this, before any RawParameters can look up an id in it.
juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

/** Every parameter's value, and the settings that they make for each stage. Real-time, on any thread. */
class RawParameters
{
    // Must stay the first member. Members are initialised in the order of their declaration, and
    // the readers below use this reference in their initialisers.
    const juce::AudioProcessorValueTreeState& state;

public:
    // Keeps the reference without copying the tree, so a temporary must not be passed.
    explicit RawParameters (const juce::AudioProcessorValueTreeState& tree) : state (tree) {}

    // numModels has to equal the number of names in the "Amp" choice of the layout.
    Model getModel() const noexcept { return static_cast<Model> (model.index (numModels)); }
    // The getters read their parameters one after another and not as a snapshot, so a preset that
    // loads meanwhile may show in some fields and not yet in others. A caller that needs one whole
    // state holds the processor's state lock, as prepareDsp does.
    Controls getControls() const noexcept;
    CabSelection getCabSelection() const noexcept;
    float getRoomAmount() const noexcept;
    CutFilters::Settings getCuts() const noexcept;
    // Needs the tempo because a synchronised delay time depends on it; no other field does.
    FxSettings getFx (float bpm) const noexcept;

    // Each reader is bound to its id here, once, so that later reads name a member and not a
    // string. The values are in the parameters' own units: percents, dB, Hz or an index.
    const tsq::RawParameter model { state, id::model };
    // In dB, as is output. The processor converts both to gains.
    const tsq::RawParameter input { state, id::input };
    const tsq::RawParameter gate { state, id::gate };
    const tsq::RawParameter tight { state, id::tight };
    const tsq::RawParameter pedal { state, id::pedal };
    const tsq::RawParameter pedalDrive { state, id::pedalDrive };
    const tsq::RawParameter pedalTone { state, id::pedalTone };
    const tsq::RawParameter pedalLevel { state, id::pedalLevel };
    const tsq::RawParameter gain { state, id::gain };
    const tsq::RawParameter bass { state, id::bass };
    const tsq::RawParameter mid { state, id::mid };
    const tsq::RawParameter treble { state, id::treble };
    const tsq::RawParameter presence { state, id::presence };
    const tsq::RawParameter depth { state, id::depth };
    const tsq::RawParameter master { state, id::master };
    const tsq::RawParameter sag { state, id::sag };
    const tsq::RawParameter cleanLows { state, id::cleanLows };
    const tsq::RawParameter cab { state, id::cab };
    const tsq::RawParameter mic { state, id::mic };
    const tsq::RawParameter distance { state, id::distance };
    const tsq::RawParameter room { state, id::room };
    const tsq::RawParameter output { state, id::output };
    const tsq::RawParameter lowCutOn { state, id::lowCutOn };
    const tsq::RawParameter lowCut { state, id::lowCut };
    const tsq::RawParameter highCutOn { state, id::highCutOn };
    const tsq::RawParameter highCut { state, id::highCut };
    const tsq::RawParameter fizz { state, id::fizz };
    const tsq::RawParameter gateOn { state, id::gateOn };
    const tsq::RawParameter gateRelease { state, id::gateRelease };
    const tsq::RawParameter compOn { state, id::compOn };
    const tsq::RawParameter comp { state, id::comp };
    const tsq::RawParameter pedalType { state, id::pedalType };
    const tsq::RawParameter geqOn { state, id::geqOn };
    // The initialiser cannot name a fixed number of ids as the other members do, so a helper
    // builds the array from id::geq.
    const std::array<tsq::RawParameter, numGeqBands> geq = lookUpGeqBands (state);
    const tsq::RawParameter chOn { state, id::chOn };
    const tsq::RawParameter chRate { state, id::chRate };
    const tsq::RawParameter chDepth { state, id::chDepth };
    const tsq::RawParameter chVoice { state, id::chVoice };
    const tsq::RawParameter chMix { state, id::chMix };
    const tsq::RawParameter dlOn { state, id::dlOn };
    const tsq::RawParameter dlType { state, id::dlType };
    const tsq::RawParameter dlSync { state, id::dlSync };
    const tsq::RawParameter dlTime { state, id::dlTime };
    const tsq::RawParameter dlRepeats { state, id::dlRepeats };
    const tsq::RawParameter dlDuck { state, id::dlDuck };
    const tsq::RawParameter dlMix { state, id::dlMix };
    const tsq::RawParameter chType { state, id::chType };
    const tsq::RawParameter rvOn { state, id::rvOn };
    const tsq::RawParameter rvType { state, id::rvType };
    const tsq::RawParameter rvDecay { state, id::rvDecay };
    const tsq::RawParameter rvTone { state, id::rvTone };
    const tsq::RawParameter rvMix { state, id::rvMix };

private:
    // Static, because it runs while the object is still being constructed and may use nothing but
    // the tree it is given.
    static std::array<tsq::RawParameter, numGeqBands> lookUpGeqBands (const juce::AudioProcessorValueTreeState&);
};
} // namespace amp
