#pragma once

#include "shared/dsp/OnePole.h"
#include "shared/dsp/ReverbNetwork.h"
#include "shared/dsp/SpringChain.h"

/** The suite's stereo reverb: spring chain, early reflections beside diffusion into the late network, width and tone.
    Puts out the wet signal alone, with the style's output gain. */
class ReverbEngine
{
public:
    struct Controls
    {
        float size = 50.0f;    // 0 to 100
        float damping = 30.0f; // 0 to 100
        float freeze = 0.0f;   // 0 or 1
    };

    /** Ends with setStyle (0). */
    void prepare (double newSampleRate);

    /** Silences the tail, and keeps the style and the controls. */
    void reset() noexcept;

    /** Resets, jumps to the controls, and fades the input in over 20 ms. */
    void setStyle (int index) noexcept;
    int getStyle() const noexcept { return styleIndex; }
    void skipFadeIn() noexcept { fadeIn = 1.0f; }

    void setControls (const Controls& newControls) noexcept { controls = newControls; }

    /** In place, on two separate channels. The spring is several times cheaper in blocks than frame by frame. */
    void process (float* left, float* right, int numSamples) noexcept;
    void process (float& left, float& right) noexcept { process (&left, &right, 1); }

private:
    /** What one channel passes before the network. */
    class Entrance
    {
    public:
        void prepare (double sampleRate);
        void reset() noexcept;
        void setStyle (const ReverbStyle& style, double samplesPerTapMs, double samplesPerDiffuserMs) noexcept;
        float reflect (float x, const ReverbStyle& style) noexcept;
        float diffuse (float x, float coefficient) noexcept;

    private:
        tsq::SampleRing earlyLine;
        std::array<int, ReverbStyle::maxTaps> tapDelays {};
        std::array<tsq::SampleRing, ReverbStyle::numDiffusers> diffusers;
        std::array<int, ReverbStyle::numDiffusers> diffuserDelays {};
    };

    void applyFadeIn (float* left, float* right, int numSamples) noexcept;
    void updateControls() noexcept;
    void processFrame (float& left, float& right) noexcept;

    double sampleRate = 44100.0;
    int styleIndex = 0;
    const ReverbStyle* style = &ReverbStyle::get (0);

    Controls controls, smoothed;
    float glideWeight = 1.0f;
    int framesUntilUpdate = 0;
    bool isFirstUpdate = true;
    float inputGain = 1.0f, inputGainStep = 0.0f;
    float fadeIn = 1.0f;

    tsq::SpringChain spring;
    std::array<Entrance, 2> entrances;
    tsq::ReverbNetwork network;
    std::array<tsq::OnePole, 2> tone;
};
