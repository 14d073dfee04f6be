#pragma once

#include "plugins/amp/Parameters.h"
#include "plugins/amp/dsp/CutFilters.h"
#include "plugins/amp/dsp/InputStage.h"
#include "plugins/amp/dsp/Oversampler.h"
#include "plugins/amp/dsp/SmallRoom.h"
#include "plugins/amp/dsp/cabinet/Cabinet.h"
#include "plugins/amp/dsp/engine/Engine.h"
#include "plugins/amp/dsp/rack/FxRack.h"
#include "shared/processor/HostTempo.h"
#include "shared/processor/TessaroProcessor.h"

/** The amplifier simulator. Mono through input, oversampled amplifier and cabinet; stereo through room, cut filters
    and effects rack.

    Two locks, always in this order: `stateLock`, which guards the user's impulse response in the parameter tree, then
    the cabinet's own `cabLock`. Whenever the tree's response changes, it is copied to the cabinet, so that builds and
    the editor need only the second. The audio thread takes that only while the host renders offline. The loader
    only tries the first, so that no build is of half a restore or a preset.
*/
class KyrrelAudioProcessor : public TessaroProcessor, private juce::ValueTree::Listener
{
public:
    KyrrelAudioProcessor();
    ~KyrrelAudioProcessor() override;

    juce::AudioProcessorEditor* createEditor() override;
    double getTailLengthSeconds() const override;

    /** The rack's settings at the host's tempo. Real-time, on any thread. */
    amp::FxSettings getFx() const noexcept { return params.getFx (bpm.load()); }

    /** Stores the file's response in the state and chooses "Your IR". Returns a message for the user if the file is
        refused, and then nothing has changed. For the message thread. */
    juce::String loadIR (const juce::File& file);

    /** The impulse responses in this file's folder, in natural order. */
    static juce::Array<juce::File> filesBeside (const juce::File& file);

    /** Takes the state lock. */
    amp::UserIR getUserIR() const;

    // These wait for no state, so an editor may call them while a host saves or restores.
    juce::File currentIRFile() const { return cabinet.getUserIRLabel().file(); }
    int getActiveCab() const; // A built-in shape's index, amp::userCab or amp::noCab.

    /** For its response curve. */
    const amp::Cabinet& getCabinet() const noexcept { return cabinet; }

    const amp::RawParameters params { apvts };

    // What an editor leaves for the next one. Message thread only, and not saved.
    int view = 0;                          // 0 is the amplifier's page, 1 the rack's.
    std::array<int, 2> lastModel { 1, 4 }; // For guitar, and for bass.

    // Published once a block.
    std::atomic<float> inputLevel { 0.0f }, outputLevel { 0.0f }; // Linear peaks that decay.
    std::atomic<float> capturePeak { 0.0f };   // Before the input gain. Only grows, until it is exchanged with 0.
    std::atomic<float> supply { 1.0f };        // 1 is no sag.
    std::atomic<float> gateGain { 1.0f };      // 1 is open.
    std::atomic<float> compReduction { 0.0f }; // In dB.

private:
    /** Keeps the cabinet up to date from the message thread, except while the audio thread does. */
    struct Loader : juce::Timer
    {
        explicit Loader (KyrrelAudioProcessor& processor) : owner (processor) {}
        void timerCallback() override;

        KyrrelAudioProcessor& owner;
    };

    bool allowsMonoToStereo() const override { return true; }
    void prepareDsp (double newSampleRate, int maxBlock, int numChannels) override;
    void processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain) override;
    void resetDsp() override;
    void migrateState (juce::XmlElement& state) const override;

    // The response is kept in properties of the tree's root, which loads, presets, restores and undo may change.
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier&) override;
    void valueTreeRedirected (juce::ValueTree&) override { publishUserIR(); }
    void publishUserIR();

    void restorePresetExtras (const juce::XmlElement& preset);
    bool presetMatchesInstrument (const PresetManager::Values& values) const;
    void updateCab();
    void updateCabUnlessStateIsHeld();

    void runAmplifier (float* mono, int numSamples) noexcept;
    void runCabinet (float* mono, int numSamples);
    void publishReadings (const amp::InputStage::Peaks& inputPeaks, const juce::AudioBuffer<float>& output) noexcept;

    amp::InputStage inputStage;
    amp::Oversampler oversampler;
    amp::Engine engine;
    amp::Cabinet cabinet;
    SmallRoom room;
    juce::SmoothedValue<float> outputGain;
    CutFilters cuts;
    amp::FxRack rack;

    std::vector<float> workBuffer;
    double sampleRate = 48000.0;
    tsq::HostTempo bpm { /* slowest */ 20.0f, /* fastest */ 999.0f };
    Loader loader { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KyrrelAudioProcessor)
};
