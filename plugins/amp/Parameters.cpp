/*
 * Declares the amplifier's parameters and turns their raw values into the settings of each stage.
 * createLayout gathers the groups in the order that hosts see, and RawParameters reads the same
 * ids back. On the way out, percentages become amounts from 0 to 1, choice indices become
 * enumerators and the delay knob becomes milliseconds. Nothing but an index passes between a list
 * of choice names here and the enum that it is cast to, so the two must keep the same order.
 */
#include "plugins/amp/Parameters.h"

#include "shared/dsp/NoteDivision.h"

namespace amp
{
namespace
{
// The lengths of the choice lists for the pedal and for the rack's modulation, delay and reverb.
// They are passed to index() when the value is read, so a list that grows needs its count raised
// with it.
constexpr int numPedalTypes = 3, numRackTypes = 3;

// The Time knob's travel, from 0 to 100, covers 20 ms to 1.2 s in equal ratios.
constexpr float shortestEchoMs = 20.0f, echoTimeRatio = 60.0f;

// Position 0 gives 20 ms, 50 gives 20 * sqrt(60), about 155 ms, and 100 gives 1200 ms. Each 10
// points multiply the time by about 1.5.
float freeEchoMs (float position) noexcept { return shortestEchoMs * std::pow (echoTimeRatio, position * 0.01f); }

float parseDelayTime (const juce::String& text)
{
    return 100.0f * std::log (std::max (1.0f, tsq::parseValue (text) / shortestEchoMs)) / std::log (echoTimeRatio);
}

juce::String textDelayTime (float position) { return tsq::textMs (freeEchoMs (position)); }
juce::String textGate (float db) { return juce::String (juce::roundToInt (db)) + " dB"; }
juce::String textRate (float hz) { return juce::String (hz, 2) + " Hz"; }

float amountOf (const tsq::RawParameter& percent) noexcept { return percent.get() * 0.01f; }

// The range is 0 to 100 as shown to the user; amountOf scales it when the value is read, so 45
// becomes 0.45. The default version of 1 is the one that addAmplifierAndCabinet relies on.
void addPercent (tsq::ParameterList& params, const char* id, const char* name, float defaultValue, int version = 1)
{
    tsq::addFloat (params, id, name, 0.0f, 100.0f, defaultValue, tsq::textPct, tsq::noCentre, version);
}

void addAmplifierAndCabinet (tsq::ParameterList& params)
{
    tsq::addBool (params, id::bypass, "Bypass", false);
    // The trailing 1 is an index and makes "Guitar Crunch" the default. getModel casts this index
    // to Model, so a name inserted in the middle would shift the amplifiers after it, in saved
    // projects too.
    tsq::addChoice (params, id::model, "Amp",
                    { "Guitar Clean", "Guitar Crunch", "Guitar Lead", "Bass Clean", "Bass Tube", "Bass Grind" }, 1);
    tsq::addFloat (params, id::input, "Input", -24.0f, 24.0f, 0.0f, tsq::textDb);
    tsq::addFloat (params, id::gate, "Gate", -90.0f, -20.0f, defaultGateDb, textGate);
    // The 90 stands where addPercent passes tsq::noCentre: it is the value at the centre of the
    // knob, which gives the low frequencies more of the travel than an even scale would.
    tsq::addFloat (params, id::tight, "Tight", 20.0f, 300.0f, 40.0f, tsq::textHz, 90.0f);
    tsq::addBool (params, id::pedal, "Pedal", false);
    addPercent (params, id::pedalDrive, "Pedal Drive", 25.0f);
    addPercent (params, id::pedalTone, "Pedal Tone", 60.0f);
    tsq::addFloat (params, id::pedalLevel, "Pedal Level", -12.0f, 18.0f, 6.0f, tsq::textDb);
    addPercent (params, id::gain, "Gain", 45.0f);
    addPercent (params, id::bass, "Bass", 50.0f);
    addPercent (params, id::mid, "Mid", 50.0f);
    addPercent (params, id::treble, "Treble", 50.0f);
    addPercent (params, id::presence, "Presence", 45.0f);
    addPercent (params, id::depth, "Depth", 40.0f);
    addPercent (params, id::master, "Master", 55.0f);
    addPercent (params, id::sag, "Sag", 50.0f);
    addPercent (params, id::cleanLows, "Clean Lows", 50.0f);
    // getCabSelection casts the index to CabChoice, and KyrrelAudioProcessor::loadIR selects "Your
    // IR", index 7, by writing CabChoice::yourIR as a number. The place of each name therefore has
    // to match its enumerator.
    tsq::addChoice (params, id::cab, "Cabinet",
                    { "Matched to amp", "1x12 Open", "2x12 Chime", "4x12 Closed", "1x15 Bass", "4x10 Bass + Horn",
                      "8x10 Bass", "Your IR", "Off" },
                    0);
    addPercent (params, id::mic, "Mic", 30.0f);
    addPercent (params, id::distance, "Distance", 15.0f);
    addPercent (params, id::room, "Room", 20.0f);
    tsq::addFloat (params, id::output, "Output", -24.0f, 24.0f, 0.0f, tsq::textDb);
}

// Both switches default to off and De-Fizz to 0, so the defaults ask for no filtering whatever the
// two frequencies say.
void addCutFilters (tsq::ParameterList& params, int version)
{
    tsq::addBool (params, id::lowCutOn, "Low Cut On", false, version);
    tsq::addFloat (params, id::lowCut, "Low Cut", 40.0f, 400.0f, 120.0f, tsq::textHz, 120.0f, version);
    tsq::addBool (params, id::highCutOn, "High Cut On", false, version);
    tsq::addFloat (params, id::highCut, "High Cut", 2000.0f, 16000.0f, 6000.0f, tsq::textHz, 6000.0f, version);
    addPercent (params, id::fizz, "De-Fizz", 0.0f, version);
}

void addPedalboard (tsq::ParameterList& params, int version)
{
    // The gate's threshold belongs to the first group and its switch to this one, off by default.
    // KyrrelAudioProcessor::restorePresetExtras turns the switch on for a preset that needs it.
    tsq::addBool (params, id::gateOn, "Gate On", false, version);
    tsq::addFloat (params, id::gateRelease, "Gate Release", 5.0f, 400.0f, 45.0f, tsq::textMs, 60.0f, version);
    tsq::addBool (params, id::compOn, "Comp On", false, version);
    addPercent (params, id::comp, "Comp", 40.0f, version);
    tsq::addChoice (params, id::pedalType, "Pedal Type", { "808", "Bender", "Rodent" }, 0, version);
}

void addRack (tsq::ParameterList& params, int version)
{
    // In the order of id::geq, since the loop below uses one index for both. A larger numGeqBands
    // without another name here would leave a null pointer at the end.
    constexpr const char* bandNames[numGeqBands] { "EQ 1 (Lowest)", "EQ 2", "EQ 3",          "EQ 4",
                                                   "EQ 5",          "EQ 6", "EQ 7 (Highest)" };

    tsq::addBool (params, id::geqOn, "EQ On", false, version);

    for (int band = 0; band < numGeqBands; ++band)
        tsq::addFloat (params, id::geq[band], bandNames[band], -12.0f, 12.0f, 0.0f, tsq::textDb, tsq::noCentre,
                       version);

    tsq::addBool (params, id::chOn, "Modulation On", false, version);
    tsq::addFloat (params, id::chRate, "Modulation Rate", 0.1f, 6.0f, 0.7f, textRate, 0.9f, version);
    addPercent (params, id::chDepth, "Modulation Depth", 50.0f, version);
    addPercent (params, id::chVoice, "Modulation Tone / Feedback", 60.0f, version);
    addPercent (params, id::chMix, "Modulation Mix", 50.0f, version);

    tsq::addBool (params, id::dlOn, "Delay On", false, version);
    tsq::addChoice (params, id::dlType, "Delay Type", { "Tape", "Analog", "Digital" }, 0, version);
    tsq::addBool (params, id::dlSync, "Delay Sync", true, version);
    // The value is a knob position and not a time, because with Delay Sync on the same position
    // selects a note division instead. The default of 50 is about 155 ms when the delay runs free.
    tsq::addFloat (params, id::dlTime, "Delay Time", 0.0f, 100.0f, 50.0f, textDelayTime, tsq::noCentre, version,
                   parseDelayTime);
    addPercent (params, id::dlRepeats, "Delay Repeats", 35.0f, version);
    addPercent (params, id::dlDuck, "Delay Duck", 25.0f, version);
    addPercent (params, id::dlMix, "Delay Mix", 28.0f, version);

    // Stands apart from the other modulation parameters. Moving it up beside them would change the
    // order in which hosts list the delay's.
    tsq::addChoice (params, id::chType, "Modulation Type", { "Chorus", "Flanger", "Vibrato" }, 0, version);

    tsq::addBool (params, id::rvOn, "Reverb On", false, version);
    tsq::addChoice (params, id::rvType, "Reverb Type", { "Plate", "Hall", "Spring" }, 0, version);
    addPercent (params, id::rvDecay, "Reverb Decay", 45.0f, version);
    addPercent (params, id::rvTone, "Reverb Tone", 50.0f, version);
    addPercent (params, id::rvMix, "Reverb Mix", 25.0f, version);
}
} // namespace

// Hosts list the parameters in this order: add at the end.
juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
{
    tsq::ParameterList params;
    addAmplifierAndCabinet (params);
    addCutFilters (params, /* version */ 2);
    addPedalboard (params, /* version */ 3);
    addRack (params, /* version */ 4);
    return { params.begin(), params.end() };
}

std::array<tsq::RawParameter, numGeqBands>
RawParameters::lookUpGeqBands (const juce::AudioProcessorValueTreeState& tree)
{
    // Unpacks the ids so that the array is built in one expression, each reader from its own id,
    // and none has to exist before its id is known. The array's size follows from the number of
    // ids.
    return std::apply ([&] (auto... ids) { return std::array { tsq::RawParameter (tree, ids)... }; }, id::geq);
}

Controls RawParameters::getControls() const noexcept
{
    // A gate that is switched off is expressed as a threshold, gateOffDb, in place of the knob's
    // value, so Controls carries no separate switch for it.
    Controls controls { .gateDb = gateOn.isOn() ? gate.get() : Controls::gateOffDb,
                        .gateReleaseMs = gateRelease.get(),
                        .compOn = compOn.isOn(),
                        .comp = amountOf (comp),
                        .pedalType = static_cast<PedalType> (pedalType.index (numPedalTypes)),
                        .geqOn = geqOn.isOn(),
                        .tightHz = tight.get(),
                        .pedalOn = pedal.isOn() ? 1.0f : 0.0f,
                        .pedalDrive = amountOf (pedalDrive),
                        .pedalTone = amountOf (pedalTone),
                        .pedalLevelDb = pedalLevel.get(),
                        .gain = amountOf (gain),
                        .bass = amountOf (bass),
                        .mid = amountOf (mid),
                        .treble = amountOf (treble),
                        .presence = amountOf (presence),
                        .depth = amountOf (depth),
                        .master = amountOf (master),
                        .sag = amountOf (sag),
                        .cleanLows = amountOf (cleanLows) };

    // The band gains are copied even while the equaliser is off; geqOn tells the engine whether to
    // use them.
    std::ranges::transform (geq, controls.geqDb.begin(), &tsq::RawParameter::get);
    return controls;
}

CabSelection RawParameters::getCabSelection() const noexcept
{
    // Microphone position and distance are rounded to whole percents, so a move from 30.2 to 30.4
    // gives the same selection, and small automation steps do not ask for another cabinet
    // response.
    return { .choice = static_cast<CabChoice> (cab.index (numCabChoices)),
             .model = getModel(),
             .micPercent = juce::roundToInt (mic.get()),
             .distancePercent = juce::roundToInt (distance.get()) };
}

float RawParameters::getRoomAmount() const noexcept { return amountOf (room); }

CutFilters::Settings RawParameters::getCuts() const noexcept
{
    return { .lowOn = lowCutOn.isOn(),
             .highOn = highCutOn.isOn(),
             .lowHz = lowCut.get(),
             .highHz = highCut.get(),
             .fizz = amountOf (fizz) };
}

FxSettings RawParameters::getFx (float bpm) const noexcept
{
    const auto time = dlTime.get();

    // The tempo matters to the echo time alone, and only with sync on, where the knob picks a note
    // division and bpm gives its length. With sync off, freeEchoMs ignores the tempo.
    return { .modulation = { .on = chOn.isOn(),
                             .type = static_cast<ModulationSettings::Type> (chType.index (numRackTypes)),
                             .rateHz = chRate.get(),
                             .depth = amountOf (chDepth),
                             .voice = amountOf (chVoice),
                             .mix = amountOf (chMix) },
             .echo = { .on = dlOn.isOn(),
                       .type = static_cast<EchoSettings::Type> (dlType.index (numRackTypes)),
                       .timeMs = dlSync.isOn() ? tsq::noteDivisionFor (time).msAt (bpm) : freeEchoMs (time),
                       .repeats = amountOf (dlRepeats),
                       .duck = amountOf (dlDuck),
                       .mix = amountOf (dlMix) },
             .reverb = { .on = rvOn.isOn(),
                         .type = static_cast<SpaceSettings::Type> (rvType.index (numRackTypes)),
                         .decay = amountOf (rvDecay),
                         .tone = amountOf (rvTone),
                         .mix = amountOf (rvMix) } };
}
} // namespace amp
