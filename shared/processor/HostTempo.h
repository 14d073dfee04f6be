#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tsq
{
/** The last usable tempo that the host gave. The audio thread updates it, and any thread may read it. */
class HostTempo
{
public:
    explicit HostTempo (float slowestBpm, float fastestBpm = std::numeric_limits<float>::max()) noexcept
        : minBpm (slowestBpm),
          maxBpm (fastestBpm)
    {
    }

    /** Only while processing: at other times a play head may not be asked. */
    void update (const juce::AudioPlayHead* playHead) noexcept
    {
        if (playHead != nullptr)
            if (const auto position = playHead->getPosition())
                if (const auto tempo = position->getBpm(); tempo && std::isfinite (*tempo))
                    bpm.store (static_cast<float> (std::clamp (*tempo, minBpm, maxBpm)), std::memory_order_relaxed);
    }

    float load() const noexcept { return bpm.load (std::memory_order_relaxed); }

private:
    const double minBpm, maxBpm;
    std::atomic<float> bpm { 120.0f };
};
} // namespace tsq
