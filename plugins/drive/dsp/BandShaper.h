#pragma once

#include "plugins/drive/dsp/Shapers.h"
#include "shared/dsp/DcBlocker.h"

#include <juce_dsp/juce_dsp.h>

#include <span>

namespace drive
{
/** One band's distortion, mix and level. Only what the shaper adds is DC-blocked, so the clean signal keeps its phase.
    A change of the settings, the type included, is spread across the next block. */
class BandShaper
{
public:
    /** The rate and the block size are the oversampled ones. */
    void prepare (double newSampleRate, int maxBlock, int numChannels);
    void reset() noexcept;

    void setSettings (const BandSettings& settings) noexcept { target = BandSnapshot::of (settings); }
    void process (const juce::dsp::AudioBlock<float>& block) noexcept;

    /** The output's decaying peak, linear and always finite. */
    float getMeter() const noexcept { return meter; }

private:
    void addDistortion (std::span<float> samples, tsq::DcBlocker& blocker) noexcept;
    void renderDistortion (const BandSnapshot& shape, std::span<const float> samples, float* output) const noexcept;
    void applyLevel (std::span<float> samples) const noexcept;
    void updateMeter (const juce::dsp::AudioBlock<float>& block) noexcept;

    BandSnapshot reached, target; // At the start of the block, and at its end.
    std::vector<tsq::DcBlocker> dcBlockers;
    std::vector<float> distortion, fadingOut;
    float sampleRate = 176400.0f;
    float meter = 0.0f;
};
} // namespace drive
