#pragma once

#include "plugins/eq/dsp/AnalyserFeed.h"

#include <juce_dsp/juce_dsp.h>

namespace eq
{
/** Turns the processor's feed into the smoothed spectra of input and output. For the message thread. */
class SpectrumAnalyser
{
public:
    static constexpr int numBins = 256;
    static constexpr float floorDb = -120.0f;

    /** In dB, evenly spaced along the graph's frequency axis, and tilted so that pink noise reads level. */
    using Spectrum = std::array<float, numBins>;

    /** Discards what is waiting in the feed: it dates from when the last editor closed. */
    explicit SpectrumAnalyser (AnalyserFeed& source);

    /** Analyses what has arrived. If nothing has, the spectra sink. */
    void tick (double sampleRate);

    Spectrum preSpectrum, postSpectrum;

private:
    static constexpr int fftOrder = 13, fftSize = 1 << fftOrder;

    void analyse (const std::vector<float>& ring, Spectrum& spectrum, float binWidthHz);
    float magnitudeBetween (float lowBin, float highBin) const;

    AnalyserFeed& feed;
    juce::dsp::FFT fft { fftOrder };
    juce::dsp::WindowingFunction<float> window { fftSize, juce::dsp::WindowingFunction<float>::hann, false };
    std::vector<float> preRing, postRing, fftData;
    int ringPos = 0; // Of the oldest sample, which is the next to be replaced.
};
} // namespace eq
