#pragma once

#include "plugins/comp/dsp/CompStyle.h"
#include "shared/dsp/ColourStage.h"
#include "shared/dsp/LoudnessMatcher.h"

namespace comp
{
/** What follows the gain reduction, in order: makeup, trim, the style's saturation, the dry mix and key listen. */
class OutputStage
{
public:
    struct Settings
    {
        CompStyle style = CompStyle::get (CompStyle::punch);
        bool autoGain = true;
        float trimDb = 0.0f;
        float mixPercent = 100.0f;
        bool keyListen = false;
    };

    void prepare (double sampleRate, int maxBlock, int numChannels);
    void reset() noexcept;

    void setSettings (const Settings& settings) noexcept;

    /** The dry signal and the key arrive in time with the compressed block, and are used up. */
    void process (juce::AudioBuffer<float>& block, juce::AudioBuffer<float>& dry,
                  juce::AudioBuffer<float>& key) noexcept;

    int getLatencySamples() const noexcept { return colour.getLatencySamples(); }

private:
    void applyMakeup (juce::AudioBuffer<float>& block, const juce::AudioBuffer<float>& dry) noexcept;
    void saturate (juce::AudioBuffer<float>& block) noexcept;

    bool autoGain = true;
    tsq::ColourStage::Shaper shaper;
    juce::SmoothedValue<float> trim, saturationAmount, dryShare, keyShare;

    LoudnessMatcher matcher;
    tsq::ColourStage colour;
    tsq::IntegerDelay dryDelay, keyDelay; // Match the colour stage.
};
} // namespace comp
