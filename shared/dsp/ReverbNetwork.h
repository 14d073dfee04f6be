#pragma once

#include "shared/dsp/ReverbStyle.h"
#include "shared/dsp/SampleRing.h"

namespace tsq
{
/** The late reverb: eight modulated delay lines, fed back through a Hadamard matrix. Each line has a gain and a
    one-pole that give the mid band and the treble their decay times, after Jot and Chaigne (1991). */
class ReverbNetwork
{
public:
    static constexpr int numLines = ReverbStyle::numLines;

    struct Targets
    {
        float decaySeconds = 1.0f, highDecaySeconds = 1.0f;
        float freeze = 0.0f; // At 1 the network loses nothing.
    };

    void prepare (double newSampleRate);
    void reset() noexcept;
    void setStyle (const ReverbStyle& style) noexcept;

    /** Advances the modulation by this many samples, and moves the lines to the targets over them, or at once. */
    void steer (const Targets& targets, int numSamples, bool jump) noexcept;

    void process (float& left, float& right) noexcept;

private:
    using PerLine = std::array<float, numLines>;

    struct Ramps
    {
        void aim (int line, float target, int numSamples, bool jump) noexcept;
        void advance() noexcept;

        PerLine value {}, step {};
    };

    PerLine readLines() noexcept;

    double sampleRate = 44100.0;
    std::array<SampleRing, numLines> lines;
    std::array<int, numLines> delays {};
    std::array<double, numLines> phases {};
    float modulationSamples = 0.0f, modulationHz = 0.0f;
    Ramps gains, poles, offsets;
    PerLine dampingStates {};
};
} // namespace tsq
