#pragma once

#include "shared/processor/BypassPath.h"
#include "shared/processor/ParameterHelpers.h"
#include "shared/processor/PresetManager.h"

/** The base of every plug-in's processor. It turns a parameter layout, presets and three DSP hooks into all that a
    host expects: bounded blocks, a guard against non-finite output, latency-compensated bypass, state and undo. */
class TessaroProcessor : public juce::AudioProcessor, private juce::AudioProcessorParameter::Listener
{
public:
    struct Names
    {
        juce::String product;      // As the host shows it.
        juce::String presetFolder; // Inside the suite's folder.
    };

    static constexpr float minZoom = 0.6f, maxZoom = 2.0f;
    static constexpr double rateBeforePrepare = 48000.0;

    TessaroProcessor (const BusesProperties& buses, juce::AudioProcessorValueTreeState::ParameterLayout layout,
                      const Names& names, std::vector<PresetManager::FactoryPreset> factoryPresets,
                      const juce::String& bypassId);
    ~TessaroProcessor() override;

    const juce::String getName() const override { return productName; }
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;
    void prepareToPlay (double newSampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    double getTailLengthSeconds() const override { return 0.0; }
    juce::RangedAudioParameter* getBypassParameter() const override { return bypassParam; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool hasEditor() const override { return true; }

    /** The sample rate of the latest prepare, for editors. They must not ask getSampleRate(), a plain field that the
        host's thread writes while they read. */
    double getPreparedSampleRate() const noexcept { return preparedSampleRate.load (std::memory_order_relaxed); }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** The size that new instances of all seven plug-ins start with. */
    static juce::File getZoomFile();
    static void savePreferredZoom (float zoom);

    /** Guards `apvts.state` and its properties, since a host saves and restores on a thread of its choosing; preset
        loads, undo and redo hold it, so that a save never catches half of one. Recursive. Never take it in real-time
        processing, nor in a parameter's listener or an attachment's callback: those run under the parameter's lock,
        which a restore takes after this one. An editor's tick does not take it either. */
    juce::CriticalSection stateLock;

    juce::AudioProcessorValueTreeState apvts;
    tsq::UndoHistory history;
    PresetManager presets;
    std::atomic<float> uiZoom;

protected:
    static BusesProperties stereoBuses();
    static BusesProperties stereoBusesWithSidechain();

    virtual bool allowsMonoToStereo() const { return false; }

    /** Sizes the DSP for blocks of at most maxBlock samples, and reports the latency with setLatencySamples. */
    virtual void prepareDsp (double sampleRate, int maxBlock, int numChannels) = 0;

    /** Real-time, in place. The side chain has no channels unless the host feeds it. */
    virtual void processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain) = 0;

    /** Real-time. Clears all DSP state after a block of non-finite output was muted. */
    virtual void resetDsp() = 0;

    /** Real-time. Runs after the guard and before the bypass; the dry signal is the input, delayed by the latency. */
    virtual void postProcess (juce::AudioBuffer<float>& /* wet */, const juce::AudioBuffer<float>& /* dry */) {}

    /** Lets a plug-in bring an older state up to date before it is restored. Missing parameters are still missing. */
    virtual void migrateState (juce::XmlElement& /* state */) const {}

private:
    void processSubBlock (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain) noexcept;
    void restoreSessionAttributes (juce::XmlElement& state);
    void snapSwitches();

    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int index, bool gestureIsStarting) override
    {
        history.gestureChanged (index, gestureIsStarting);
    }

    const juce::String productName;
    juce::RangedAudioParameter* const bypassParam;
    const tsq::RawParameter bypassValue;
    tsq::BypassPath bypassPath;
    int subBlockSize = 512;
    std::atomic<double> preparedSampleRate { rateBeforePrepare };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TessaroProcessor)
};
