#pragma once

#include "shared/processor/TessaroProcessor.h"

namespace test
{
namespace probeId
{
inline constexpr auto bypass = "bypass";
inline constexpr auto gain = "gain";
inline constexpr auto tone = "tone"; // These three have no effect on the sound.
inline constexpr auto mode = "mode";
inline constexpr auto flip = "flip";
} // namespace probeId

/** The least plug-in that uses all of the framework: a gain with latency, which notes how it is called. */
class ProbeProcessor : public TessaroProcessor
{
public:
    static constexpr int latencySamples = 37;
    static constexpr int editorWidth = 1080, editorHeight = 706;

    ProbeProcessor();
    juce::AudioProcessorEditor* createEditor() override;

    int largestBlock = 0;
    int numResets = 0;
    float keyStart = 0.0f; // The first sample of the latest side-chain block.
    int numKeyChannels = 0;
    std::atomic<float> outputPeak { 0.0f };

private:
    bool allowsMonoToStereo() const override { return true; }
    void prepareDsp (double sampleRate, int maxBlock, int numChannels) override;
    void processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain) override;
    void resetDsp() override;
    void migrateState (juce::XmlElement& state) const override;

    const tsq::RawParameter gainDb { apvts, probeId::gain };
    tsq::IntegerDelay delay;
};
} // namespace test
