#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace strip
{
/** Changes the order of the modules without a click: fades out, swaps, keeps silent while what the old order left in
    the delay lines runs out, and fades in. */
class RoutingSwitch
{
public:
    /** The latency is that of the modules whose order changes. */
    void prepare (double sampleRate, int latencySamples);

    /** At the start of each block. Returns the routing to use for it, which is the old one until the fade is down. */
    int select (int wantedIndex) noexcept;

    /** After the reordered modules. */
    void applyFade (juce::AudioBuffer<float>& buffer) noexcept;

private:
    std::optional<int> routingIndex; // None before the first block, which needs no fade.
    juce::SmoothedValue<float> routingFade { 1.0f };
    int silenceSamples = 0;
    int silenceLeft = 0;
};
} // namespace strip
