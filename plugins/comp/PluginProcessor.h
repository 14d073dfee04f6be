/*
 * Declares the processor that owns the compressor and the handles to its parameters. The audio
 * side reads the handles through readSettings and runs the compressor, while the editor takes
 * history points and the current reduction from the two public members.
 */
#pragma once

#include "plugins/comp/Parameters.h"
#include "plugins/comp/dsp/Compressor.h"
#include "shared/processor/TessaroProcessor.h"

/** Pellack, the compressor. */
class PellackAudioProcessor : public TessaroProcessor
{
public:
    PellackAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    // For the editor.
    comp::HistoryFeed& historyFeed() noexcept { return compressor.history; }
    // Atomic because processDsp writes it while the editor's tick reads it.
    std::atomic<float> gainReductionDb { 0.0f }; // The deepest of the latest block; positive.

private:
    void prepareDsp (double sampleRate, int maxBlock, int numChannels) override;
    void processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain) override;
    void resetDsp() override;

    comp::Compressor::Settings readSettings() const noexcept;

    // These handles are set up from apvts, which the base class constructs before any member here.
    // Each needs an id that createLayout has registered.
    const tsq::RawParameter styleIndex { apvts, comp::id::style };
    const tsq::RawParameter compression { apvts, comp::id::compression };
    const tsq::RawParameter attack { apvts, comp::id::attack };
    const tsq::RawParameter release { apvts, comp::id::release };
    const tsq::RawParameter linkTime { apvts, comp::id::linkTime };
    const tsq::RawParameter mix { apvts, comp::id::mix };
    const tsq::RawParameter autoGain { apvts, comp::id::autoGain };
    const tsq::RawParameter trim { apvts, comp::id::trim };
    const tsq::RawParameter keyLowCut { apvts, comp::id::keyLowCut };
    const tsq::RawParameter keyHighCut { apvts, comp::id::keyHighCut };
    const tsq::RawParameter externalKey { apvts, comp::id::externalKey };
    const tsq::RawParameter lookahead { apvts, comp::id::lookahead };
    const tsq::RawParameter keyListen { apvts, comp::id::keyListen };
    const tsq::RawParameter autoRelease { apvts, comp::id::autoRelease };

    // Owns the history that historyFeed returns by reference, so that reference is valid no longer
    // than the processor.
    comp::Compressor compressor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PellackAudioProcessor)
};
