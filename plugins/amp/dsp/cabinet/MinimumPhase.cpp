#include "plugins/amp/dsp/cabinet/MinimumPhase.h"

#include <juce_dsp/juce_dsp.h>

namespace amp
{
// By the real cepstrum (Oppenheim and Schafer): folding its second half onto the first makes the phase minimal.
std::vector<float> minimumPhaseTaps (const std::vector<float>& logMagnitudes)
{
    const auto half = logMagnitudes.size() - 1, size = 2 * half;
    const juce::dsp::FFT fft (juce::roundToInt (std::log2 (size)));
    std::vector<std::complex<float>> spectrum (size), signal (size);

    for (size_t bin = 0; bin < size; ++bin)
        spectrum[bin] = logMagnitudes[std::min (bin, size - bin)];

    fft.perform (spectrum.data(), signal.data(), true);

    for (size_t n = 1; n < half; ++n)
    {
        signal[n] *= 2.0f;
        signal[size - n] = 0.0f;
    }

    fft.perform (signal.data(), spectrum.data(), false);

    for (auto& bin : spectrum)
        bin = std::exp (bin);

    fft.perform (spectrum.data(), signal.data(), true);

    std::vector<float> taps (half);

    for (size_t n = 0; n < half; ++n)
        taps[n] = signal[n].real();

    return taps;
}
} // namespace amp
