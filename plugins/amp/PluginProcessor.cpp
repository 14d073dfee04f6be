/*
 * Runs the amplifier's signal path and keeps the cabinet's response in step with the parameters
 * and the saved state. processDsp takes the input through a mono work buffer for the amplifier and
 * cabinet, then works on the output's own channels from the room onwards. In real time a timer
 * asks for new cabinet responses, away from the audio thread; in an offline render the processing
 * does so itself. stateLock keeps a restore or a preset from being seen halfway where a whole
 * state is needed.
 */
#include "plugins/amp/PluginProcessor.h"

#include "plugins/amp/PluginEditor.h"
#include "plugins/amp/Presets.h"
#include "plugins/amp/State.h"
#include "plugins/amp/dsp/cabinet/IRFile.h"
#include "shared/dsp/BlockPeak.h"
#include "shared/dsp/Numeric.h"
#include "shared/ui/Gesture.h"

namespace
{
// One poll every 50 ms, which is about the longest that a changed cabinet setting waits to be
// noticed.
constexpr int loaderHz = 20;
constexpr double outputRampSeconds = 0.02;
constexpr double meterDecaySeconds = 0.12;

/** By compare-and-swap, or a peak that the editor has just taken could come back. */
void raiseTo (std::atomic<float>& peak, float value) noexcept
{
    // A failed exchange reloads seen, and the test runs again. With a peak of 0.3 and a value of
    // 0.5, an editor that resets the peak to 0 in between makes the exchange fail, seen becomes 0,
    // and 0.5 is stored on the next turn.
    for (auto seen = peak.load(); seen < value && ! peak.compare_exchange_weak (seen, value);)
    {
    }
}
} // namespace

KyrrelAudioProcessor::KyrrelAudioProcessor()
    : TessaroProcessor (stereoBuses(), amp::createLayout(), { "KYRREL", "Kyrrel" }, amp::createPresets(),
                        amp::id::bypass)
{
    presets.onUserPresetLoaded = [this] (const auto& preset) { restorePresetExtras (preset); };
    presets.presetFilter = { { amp::id::model },
                             [this] (const auto& values) { return presetMatchesInstrument (values); } };
    apvts.state.addListener (this);

    updateCab(); // An editor may open, and show the curve, before the host prepares.
    loader.startTimerHz (loaderHz);
}

KyrrelAudioProcessor::~KyrrelAudioProcessor()
{
    // The timer stops first, so that no poll reaches an object that is being taken apart.
    loader.stopTimer();
    apvts.state.removeListener (this);
}

juce::AudioProcessorEditor* KyrrelAudioProcessor::createEditor() { return new KyrrelAudioProcessorEditor (*this); }

double KyrrelAudioProcessor::getTailLengthSeconds() const { return amp::FxRack::tailSeconds (getFx()); }

void KyrrelAudioProcessor::prepareDsp (double newSampleRate, int maxBlock, int /* numChannels */)
{
    sampleRate = newSampleRate;
    // Sized here so that processDsp need not allocate. It relies on blocks no longer than
    // maxBlock.
    workBuffer.resize (static_cast<size_t> (maxBlock));

    inputStage.prepare (sampleRate, tsq::dbToGain (params.input.get()));
    oversampler.prepare (sampleRate, maxBlock);
    engine.prepare (sampleRate, oversampler.getFactor());

    {
        const juce::ScopedLock held (stateLock); // So that the first response is of one whole state.
        cabinet.prepare (sampleRate, maxBlock, params.getCabSelection());
    }

    room.prepare (sampleRate, params.getRoomAmount());
    // Sets the ramp's length, 960 samples at 48 kHz. The next line then puts the gain at its
    // target, so that playback does not begin with a fade from an old value.
    outputGain.reset (sampleRate, outputRampSeconds);
    outputGain.setCurrentAndTargetValue (tsq::dbToGain (params.output.get()));
    cuts.prepare (sampleRate, params.getCuts());
    rack.prepare (sampleRate, getFx());

    // Has to follow oversampler.prepare, which is given the rate and block size.
    setLatencySamples (oversampler.getLatencySamples());
}

void KyrrelAudioProcessor::processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>&)
{
    const auto numSamples = main.getNumSamples();
    auto* const mono = workBuffer.data();

    const auto inputPeaks = inputStage.process (main, mono, tsq::dbToGain (params.input.get()));
    runAmplifier (mono, numSamples);
    runCabinet (mono, numSamples);

    room.process (mono, main, params.getRoomAmount());
    // The target changes once a block, and the gain moves towards it sample by sample, which
    // avoids a step at the block's edge.
    outputGain.setTargetValue (tsq::dbToGain (params.output.get()));
    outputGain.applyGain (main, numSamples);
    cuts.process (main, params.getCuts());

    // A playhead may be asked for its position only during the audio callback, so the tempo is
    // fetched here, before getFx() is called for the rack.
    bpm.update (getPlayHead());
    // A mono output has no second channel, which the rack is told by a null pointer.
    rack.process (main.getWritePointer (0), main.getNumChannels() > 1 ? main.getWritePointer (1) : nullptr, numSamples,
                  getFx());

    publishReadings (inputPeaks, main);
}

void KyrrelAudioProcessor::resetDsp()
{
    oversampler.reset();
    engine.reset();
    cabinet.reset();
    room.reset();
    cuts.reset();
    rack.reset();
}

void KyrrelAudioProcessor::runAmplifier (float* mono, int numSamples) noexcept
{
    // The engine works in place on the oversampler's own buffer, which down then reads back into
    // mono, so the three calls belong together in this order.
    const auto oversampled = oversampler.up (mono, numSamples);
    engine.process (oversampled.data(), static_cast<int> (oversampled.size()), params.getModel(), params.getControls());
    oversampler.down (mono, numSamples);
}

void KyrrelAudioProcessor::runCabinet (float* mono, int numSamples)
{
    const auto isOffline = isNonRealtime();

    if (isOffline) // A bounce outruns the loader's timer. The audio thread never waits for the state, even here.
        updateCab();

    cabinet.process (mono, numSamples, params.getCabSelection(), isOffline);
}

void KyrrelAudioProcessor::publishReadings (const amp::InputStage::Peaks& inputPeaks,
                                            const juce::AudioBuffer<float>& output) noexcept
{
    const auto numSamples = output.getNumSamples();
    // Taking the block's length into account makes the meters fall at the same speed at any block
    // size. For 480 samples at 48 kHz it is exp(-480 / 5760), about 0.92.
    const auto decay = static_cast<float> (std::exp (-numSamples / (sampleRate * meterDecaySeconds)));

    raiseTo (capturePeak, inputPeaks.beforeGain);
    // A louder block raises the level at once; a quieter one lets it fall by the decay.
    // capturePeak above has no decay and holds until it is taken.
    inputLevel = std::max (inputLevel * decay, inputPeaks.afterGain);
    outputLevel = std::max (outputLevel * decay, tsq::finitePeakOf (output));

    supply = engine.getSupply();
    gateGain = engine.getGateGain();
    compReduction = engine.getCompReductionDb();
}

void KyrrelAudioProcessor::Loader::timerCallback()
{
    // In an offline render runCabinet does the updating, so the timer stands aside.
    if (! owner.isNonRealtime())
        owner.updateCabUnlessStateIsHeld();
}

void KyrrelAudioProcessor::updateCabUnlessStateIsHeld()
{
    // Another thread that holds the state may be halfway through a restore or a preset. The message thread does not
    // wait for it to finish, and the loader builds the whole of it at a later poll.
    if (const juce::ScopedTryLock attempt (stateLock); attempt.isLocked())
        updateCab();
}

void KyrrelAudioProcessor::updateCab() { cabinet.update (params.getCabSelection()); }

int KyrrelAudioProcessor::getActiveCab() const { return params.getCabSelection().activeCab (cabinet.hasUserIR()); }

void KyrrelAudioProcessor::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier&)
{
    if (tree == apvts.state) // Not for the parameters' children, whose values change all the time.
        publishUserIR();
}

// On the thread that changed the tree. Each of them holds the state lock, so taking it again waits for nothing.
void KyrrelAudioProcessor::publishUserIR() { cabinet.setUserIR (getUserIR()); }

amp::UserIR KyrrelAudioProcessor::getUserIR() const
{
    const juce::ScopedLock held (stateLock);
    return amp::readUserIR (apvts.state);
}

juce::String KyrrelAudioProcessor::loadIR (const juce::File& file)
{
    // The file is read into a local before the lock is taken, so a slow disk does not hold up the
    // state, and a file that fails leaves everything as it was. The result is the error message,
    // or an empty string on success.
    amp::UserIR ir;

    if (const auto result = amp::readIRFile (file, ir); result.failed())
        return result.getErrorMessage();

    {
        // The tree calls its listeners at once, on this thread, so valueTreePropertyChanged hands
        // the new IR to the cabinet before the choice is switched below.
        const juce::ScopedLock held (stateLock);
        amp::writeUserIR (apvts.state, ir);
    }

    // Skipped when "Your IR" is chosen already, so that the host does not record a gesture that
    // changes nothing.
    if (params.getCabSelection().choice != amp::CabChoice::yourIR)
        tsq::setAsGesture (*apvts.getParameter (amp::id::cab), static_cast<float> (amp::CabChoice::yourIR));

    // Builds the response now instead of at the next poll. If another thread holds the state, the
    // timer does it later.
    updateCabUnlessStateIsHeld();
    return {};
}

juce::Array<juce::File> KyrrelAudioProcessor::filesBeside (const juce::File& file)
{
    // A default File means that there is no file, and so no folder to list.
    if (file == juce::File())
        return {};

    auto files =
        file.getParentDirectory().findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false);
    files.removeIf ([] (const auto& found) { return ! found.hasFileExtension (amp::irFileExtensions); });
    // Natural order compares numbers by value, so "IR 2" comes before "IR 10".
    std::sort (files.begin(), files.end(),
               [] (const auto& a, const auto& b) { return a.getFileName().compareNatural (b.getFileName()) < 0; });
    return files;
}

void KyrrelAudioProcessor::migrateState (juce::XmlElement& state) const { amp::migrateGate (state); }

void KyrrelAudioProcessor::restorePresetExtras (const juce::XmlElement& preset)
{
    // A normalised value, where 1 is on. It goes through the host so that the host sees the switch
    // move.
    if (amp::needsGateSwitch (preset))
        apvts.getParameter (amp::id::gateOn)->setValueNotifyingHost (1.0f);

    amp::copyUserIR (preset, apvts.state);
}

bool KyrrelAudioProcessor::presetMatchesInstrument (const PresetManager::Values& values) const
{
    // True when both sides are bass or neither is, so guitar presets show with guitar amplifiers
    // and bass presets with bass ones.
    return amp::isBassPreset (values) == amp::isBass (params.getModel());
}
