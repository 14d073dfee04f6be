#pragma once

#include <array>

/** What gives one kind of reverb its character. Times are the left channel's; the right's are slightly longer. */
struct ReverbStyle
{
    static constexpr int numStyles = 4, numLines = 8, numDiffusers = 4, maxTaps = 8;

    /** 0 Plate, 1 Hall, 2 Room, 3 Spring; any other index gives the nearest of these. */
    static const ReverbStyle& get (int index) noexcept;

    /** The time in which the mid band falls by 60 dB, for a size from 0 to 100. */
    float decaySeconds (float size) const noexcept;

    /** The share of that time which the top of the band takes, for a damping from 0 to 100. */
    float highDecayRatio (float damping) const noexcept;

    std::array<float, numLines> lineMs {};
    std::array<float, numDiffusers> diffuserMs {};
    float diffusion = 0.0f;
    float minT60 = 1.0f, maxT60 = 1.0f; // Seconds, at the sizes 0 and 100.
    float highRatio = 1.0f;             // Of the treble's decay time to the mid band's, without damping.
    float modulationMs = 0.0f, modulationHz = 0.0f;
    int tapCount = 0; // Early reflections.
    std::array<float, maxTaps> tapMs {}, tapGain {};
    float earlyLevel = 0.0f, diffusedLevel = 0.0f;
    float width = 1.0f;
    float toneHz = 20000.0f;
    float outputGain = 1.0f;
    bool isSpring = false;
};
