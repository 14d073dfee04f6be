/*
 * Runs the audio and the session state shared by the plug-ins, around the DSP hooks that each one
 * fills in. processBlock cuts the host's block into pieces of at most the prepared size, and each
 * piece passes the dry path, the DSP, the guard against non-finite samples, the post-processing
 * and the bypass mix. prepareToPlay sets the piece size and the bypass path that this relies on,
 * so it comes first. Saving and restoring go through XML and meet the audio only in the
 * parameters; both hold stateLock while they touch the tree, and the audio path never takes it.
 */
#include "shared/processor/TessaroProcessor.h"

#include "shared/dsp/Numeric.h"
#include "shared/processor/NumberText.h"
#include "shared/processor/StateXml.h"
#include "shared/processor/UserFiles.h"

namespace
{
constexpr auto presetNameAttribute = "presetName";
constexpr auto zoomAttribute = "uiZoom";
// Never read here, only removed on restore, so that it does not enter the tree and every later
// save.
constexpr auto retiredScaleAttribute = "uiScale";
constexpr int sidechainBus = 1;

float limitedZoom (double zoom)
{
    return static_cast<float> (juce::jlimit<double> (TessaroProcessor::minZoom, TessaroProcessor::maxZoom, zoom));
}

float readPreferredZoom()
{
    const auto zoom =
        tsq::readStoredNumber (TessaroProcessor::getZoomFile().loadFileAsString().toStdString()).value_or (0.0);
    // Zero stands for a missing preference, so zero and negative numbers give 1.0 and not the
    // minimum. A stored 0.3 does become 0.6.
    return zoom > 0.0 ? limitedZoom (zoom) : 1.0f;
}

bool isMonoOrStereo (const juce::AudioChannelSet& channels)
{
    return channels == juce::AudioChannelSet::mono() || channels == juce::AudioChannelSet::stereo();
}

bool isFinite (const juce::AudioBuffer<float>& block) noexcept
{
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        if (! tsq::allFinite (block.getReadPointer (channel), block.getNumSamples()))
            return false;

    return true;
}
} // namespace

// Members are built in the header's order, not this list's: history and presets take apvts and
// stateLock, and the bypass members look up a parameter that apvts has added by then.
TessaroProcessor::TessaroProcessor (const BusesProperties& buses,
                                    juce::AudioProcessorValueTreeState::ParameterLayout layout, const Names& names,
                                    std::vector<PresetManager::FactoryPreset> factoryPresets,
                                    const juce::String& bypassId)
    : AudioProcessor (buses),
      apvts (*this, nullptr, tsq::stateXml::rootTag, std::move (layout)),
      history (apvts, stateLock),
      presets (apvts, history, stateLock, std::move (factoryPresets), juce::StringArray (bypassId),
               tsq::userFiles::suiteFolder().getChildFile (names.presetFolder).getChildFile ("Presets")),
      uiZoom (readPreferredZoom()),
      productName (names.product),
      bypassParam (apvts.getParameter (bypassId)),
      bypassValue (apvts, bypassId)
{
    // Listens for the gestures alone, which go to the undo history.
    for (auto* parameter : getParameters())
        parameter->addListener (this);
}

TessaroProcessor::~TessaroProcessor()
{
    for (auto* parameter : getParameters())
        parameter->removeListener (this);
}

TessaroProcessor::BusesProperties TessaroProcessor::stereoBuses()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo())
        .withOutput ("Output", juce::AudioChannelSet::stereo());
}

TessaroProcessor::BusesProperties TessaroProcessor::stereoBusesWithSidechain()
{
    return stereoBuses().withInput ("Sidechain", juce::AudioChannelSet::stereo(), false);
}

bool TessaroProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();
    const auto output = layout.getMainOutputChannelSet();
    const auto sidechain = layout.getChannelSet (true, sidechainBus);

    // A plug-in without a side chain reads as having a disabled one, and passes. Stereo into mono
    // is refused whatever allowsMonoToStereo says.
    return isMonoOrStereo (output)
           && (input == output || (input == juce::AudioChannelSet::mono() && allowsMonoToStereo()))
           && (sidechain.isDisabled() || isMonoOrStereo (sidechain));
}

void TessaroProcessor::prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock)
{
    // At least 1, since processBlock steps by this size and a step of 0 would never end.
    subBlockSize = std::max (1, maximumExpectedSamplesPerBlock);
    const auto numChannels = std::max (1, getMainBusNumOutputChannels());

    if (newSampleRate > 0.0) // Nothing could be drawn for a rate of 0.
        preparedSampleRate.store (newSampleRate, std::memory_order_relaxed);

    prepareDsp (newSampleRate, subBlockSize, numChannels);
    // Comes after prepareDsp, which reports the latency that is read here.
    bypassPath.prepare (newSampleRate, subBlockSize, numChannels, getLatencySamples(), bypassValue.isOn());
}

void TessaroProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();
    const auto numInputs = std::min (getMainBusNumInputChannels(), buffer.getNumChannels());
    const auto numMain = std::min (bypassPath.getNumChannels(), buffer.getNumChannels());
    // With stereo main buses and a stereo side chain the buffer has four channels, so this is min
    // (2, 4 - 2) = 2; with the side chain off it is 0.
    const auto numKey = std::min (getChannelCountOfBus (true, sidechainBus), buffer.getNumChannels() - numInputs);

    if (numSamples == 0 || numInputs == 0 || numMain == 0)
        return;

    auto* const* channels = buffer.getArrayOfWritePointers();

    if (numInputs == 1 && numMain == 2)
        std::copy_n (channels[0], numSamples, channels[1]);

    // Holds the DSP to its prepared size even if the host sends more: 1200 samples at a size of
    // 512 run as 512, 512 and 176. The buffers point into the host's memory, so all work is in
    // place.
    for (int start = 0; start < numSamples; start += subBlockSize)
    {
        const auto length = std::min (subBlockSize, numSamples - start);
        juce::AudioBuffer<float> main (channels, numMain, start, length);
        const juce::AudioBuffer<float> sidechain (channels + numInputs, numKey, start, length);
        processSubBlock (main, sidechain);
    }
}

void TessaroProcessor::processSubBlock (juce::AudioBuffer<float>& main,
                                        const juce::AudioBuffer<float>& sidechain) noexcept
{
    // Taken before the DSP, which overwrites the input in main.
    const auto dry = bypassPath.push (main);
    processDsp (main, sidechain);

    // One bad sample mutes the whole piece. The reset is needed too, since a NaN kept in a
    // filter's feedback would spoil every later piece.
    if (! isFinite (main))
    {
        main.clear();
        resetDsp();
    }

    postProcess (main, dry);
    bypassPath.mix (main, dry, bypassValue.isOn());
}

void TessaroProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock held (stateLock);

    if (const auto state = tsq::stateXml::toXml (apvts.copyState()))
    {
        // Set on the XML copy alone, so the name and the zoom never become properties of the live
        // tree.
        state->setAttribute (presetNameAttribute, presets.getCurrentName());
        state->setAttribute (zoomAttribute, tsq::writeNumber (uiZoom.load()).c_str());
        copyXmlToBinary (*state, destData);
    }
}

void TessaroProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto state = tsq::stateXml::fromHostBlock (data, sizeInBytes);

    // A refused document leaves the current state, preset name and undo history as they were.
    if (state == nullptr)
        return;

    // Must run before complete, which fills gaps with defaults: after it, a migration could not
    // tell what the older state lacked.
    migrateState (*state);
    tsq::stateXml::complete (*state, *this);

    const juce::ScopedLock held (stateLock);
    // Takes its attributes out before the tree is built from the same XML, or they would become
    // properties of the tree.
    restoreSessionAttributes (*state);
    apvts.replaceState (juce::ValueTree::fromXml (*state));
    snapSwitches();
    history.clear(); // Undo never crosses a restore.
}

void TessaroProcessor::restoreSessionAttributes (juce::XmlElement& state)
{
    presets.setCurrentName (state.getStringAttribute (presetNameAttribute));

    // Without a readable zoom the present one stays, whereas a missing preset name sets an empty
    // one.
    if (state.hasAttribute (zoomAttribute))
        if (const auto zoom = tsq::readStoredNumber (state.getStringAttribute (zoomAttribute).toStdString()))
            uiZoom = limitedZoom (*zoom);

    for (const auto* name : { presetNameAttribute, zoomAttribute, retiredScaleAttribute })
        state.removeAttribute (name);
}

// Runs after the tree is replaced. A switch already at 0 or 1 is left alone, so the host hears
// only of real changes.
void TessaroProcessor::snapSwitches()
{
    // A switch keeps whatever a host wrote, say 0.3, and the tree sees no reason to restore 0 over that.
    for (auto* parameter : getParameters())
        if (const auto value = parameter->getValue(); parameter->isBoolean() && value != std::round (value))
            parameter->setValueNotifyingHost (std::round (value));
}

juce::File TessaroProcessor::getZoomFile() { return tsq::userFiles::suiteFolder().getChildFile ("ui-zoom.txt"); }

// Writes the zoom as given, since readPreferredZoom limits it when the next instance is built. The
// uiZoom of running instances does not change.
void TessaroProcessor::savePreferredZoom (float zoom)
{
    // A preference that cannot be written is not worth a message.
    std::ignore = tsq::userFiles::replaceText (getZoomFile(), tsq::writeNumber (zoom, 3).c_str(),
                                               tsq::userFiles::Temporary::hidden);
}
