#include "plugins/eq/ui/SpectrumAnalyser.h"

#include "shared/dsp/Numeric.h"
#include "shared/ui/FrequencyAxis.h"

namespace eq
{
namespace
{
constexpr float tiltDbPerOctave = 3.0f, tiltPivotHz = 1000.0f;

// Shares of the remaining distance, per tick.
constexpr float rise = 0.55f, fall = 0.14f, sink = 0.08f;

/** Also between the display's bins, and beyond its first and last. */
float hzOfBin (float bin)
{
    constexpr tsq::FrequencyAxis axis;
    return axis.minHz * std::pow (axis.maxHz / axis.minHz, bin / (SpectrumAnalyser::numBins - 1));
}
} // namespace

SpectrumAnalyser::SpectrumAnalyser (AnalyserFeed& source)
    : feed (source),
      preRing (fftSize),
      postRing (fftSize),
      fftData (2 * fftSize)
{
    preSpectrum.fill (floorDb);
    postSpectrum.fill (floorDb);
    feed.drain ([] (AnalyserPair) {});
}

void SpectrumAnalyser::tick (double sampleRate)
{
    const auto numArrived = feed.drain (
        [this] (AnalyserPair pair)
        {
            preRing[ringPos] = tsq::finiteOrZero (pair.pre);
            postRing[ringPos] = tsq::finiteOrZero (pair.post);
            ringPos = (ringPos + 1) % fftSize;
        });

    if (numArrived > 0)
    {
        const auto binWidthHz = static_cast<float> (sampleRate / fftSize);
        analyse (preRing, preSpectrum, binWidthHz);
        analyse (postRing, postSpectrum, binWidthHz);
        return;
    }

    for (auto* spectrum : { &preSpectrum, &postSpectrum })
        for (auto& db : *spectrum)
            db += (floorDb - db) * sink;
}

void SpectrumAnalyser::analyse (const std::vector<float>& ring, Spectrum& spectrum, float binWidthHz)
{
    constexpr auto fullScale = fftSize / 4.0f; // What a full-scale sine reads through the Hann window.

    std::fill (std::rotate_copy (ring.begin(), ring.begin() + ringPos, ring.end(), fftData.begin()), fftData.end(),
               0.0f);
    window.multiplyWithWindowingTable (fftData.data(), fftSize);
    fft.performFrequencyOnlyForwardTransform (fftData.data(), true);

    for (int i = 0; i < numBins; ++i)
    {
        const auto bin = static_cast<float> (i);
        const auto magnitude = magnitudeBetween (hzOfBin (bin - 0.5f) / binWidthHz, hzOfBin (bin + 0.5f) / binWidthHz);

        // Finite samples can still be large enough to overflow the transform.
        const auto levelDb = std::max (tsq::gainToDb (tsq::finiteOrZero (magnitude) / fullScale), floorDb)
                             + tiltDbPerOctave * std::log2 (hzOfBin (bin) / tiltPivotHz);

        spectrum[i] += (levelDb - spectrum[i]) * (levelDb > spectrum[i] ? rise : fall);
    }
}

/** The peak of the transform's bins in this span or, if it is narrower than one of them, the value at its centre. */
float SpectrumAnalyser::magnitudeBetween (float lowBin, float highBin) const
{
    constexpr int lastBin = fftSize / 2 - 1;

    if (highBin - lowBin < 1.0f)
    {
        const auto centre = std::min (0.5f * (lowBin + highBin), lastBin - 1.0f);
        const auto below = static_cast<int> (centre);
        return juce::jmap (centre - static_cast<float> (below), fftData[below], fftData[below + 1]);
    }

    auto peak = 0.0f;

    for (auto k = static_cast<int> (std::ceil (lowBin)); k <= std::min (static_cast<int> (highBin), lastBin); ++k)
        peak = std::max (peak, fftData[k]);

    return peak;
}
} // namespace eq
