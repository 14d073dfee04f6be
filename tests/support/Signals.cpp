/*
 * Builds test signals and measures them. Signals and edits go through generate(), which returns a
 * new buffer and leaves its sources alone; single-frequency readings go through correlate(), which
 * compares a channel with a rotating phasor. The edits don't check sizes, so callers must keep
 * ranges inside the buffers and channel counts equal.
 */
#include "tests/support/Signals.h"

#include <complex>

namespace test
{
namespace
{
constexpr double twoPi = juce::MathConstants<double>::twoPi;

// Fills one whole channel before the next. A generator with state, such as a random one, therefore
// carries on into the second channel with new values.
template <typename SampleAt>
Audio generate (int numChannels, int numSamples, SampleAt sampleAt)
{
    Audio audio (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            audio.setSample (channel, i, static_cast<float> (sampleAt (channel, i)));

    return audio;
}

// The magnitude of the Fourier sum at any frequency, not just at whole bins. It is not scaled:
// each caller divides by what its weights add up to.
template <typename Weight>
double correlate (const Audio& audio, int channel, double cyclesPerSample, Weight weightAt)
{
    const auto turn = std::polar (1.0, -twoPi * cyclesPerSample);
    std::complex<double> sum, phasor (1.0);

    for (int i = 0; i < audio.getNumSamples(); ++i, phasor *= turn)
        sum += phasor * (weightAt (i) * audio.getSample (channel, i));

    return std::abs (sum);
}
} // namespace

Audio constant (float value, int numSamples, int numChannels)
{
    return generate (numChannels, numSamples, [=] (int, int) { return value; });
}

Audio silence (int numSamples, int numChannels) { return constant (0.0f, numSamples, numChannels); }

Audio impulse (int numSamples, float height, int numChannels)
{
    return generate (numChannels, numSamples, [=] (int, int i) { return i == 0 ? height : 0.0f; });
}

Audio sine (double hz, double levelDb, int numSamples, double rate, int numChannels)
{
    const auto peak = fromDb (levelDb);
    return generate (numChannels, numSamples, [=] (int, int i) { return peak * std::sin (twoPi * hz * i / rate); });
}

Audio noise (double levelDb, int numSamples, int seed, int numChannels)
{
    juce::Random random (seed);
    // Uniform values between -p and p have an RMS of p / sqrt (3). For -18 dB the RMS is 0.126 and
    // the peak 0.218.
    const auto peak = fromDb (levelDb) * std::sqrt (3.0); // The crest factor of a uniform distribution.
    return generate (numChannels, numSamples, [&] (int, int) { return peak * (2.0 * random.nextDouble() - 1.0); });
}

Audio music (int numSamples, double rate)
{
    constexpr double noteSeconds = 0.25;
    constexpr double notesHz[] { 110.0, 164.8, 220.0, 130.8, 196.0, 146.8, 261.6, 98.0 };
    juce::Random random (7);

    return generate (2, numSamples,
                     [&] (int, int i)
                     {
                         // At 48 kHz, sample 30000 lies at 0.625 s: note 2, with t = 0.125 s into
                         // it. The eight notes repeat every two seconds.
                         const auto note = static_cast<int> (i / rate / noteSeconds);
                         const auto t = i / rate - note * noteSeconds;
                         const auto saw = 2.0 * std::fmod (notesHz[note % 8] * t, 1.0) - 1.0;
                         const auto kick = note % 2 == 0 ? std::sin (twoPi * 55.0 * t) * std::exp (-14.0 * t) : 0.0;
                         const auto hat = (random.nextDouble() - 0.5) * std::exp (-25.0 * t);
                         // The parts reach at most 0.25 + 0.35 + 0.075, so the sum stays below
                         // full scale.
                         return 0.25 * saw * std::exp (-5.0 * t) + 0.35 * kick + 0.15 * hat;
                     });
}

Audio join (const Audio& first, const Audio& second)
{
    const auto seam = first.getNumSamples();
    // The first signal sets the channel count, so the second needs at least as many.
    return generate (first.getNumChannels(), seam + second.getNumSamples(),
                     [&] (int c, int i) { return i < seam ? first.getSample (c, i) : second.getSample (c, i - seam); });
}

Audio slice (const Audio& audio, int start, int numSamples)
{
    return generate (audio.getNumChannels(), numSamples, [&] (int c, int i) { return audio.getSample (c, start + i); });
}

Audio lastOf (const Audio& audio, int numSamples)
{
    return slice (audio, audio.getNumSamples() - numSamples, numSamples);
}

Audio channelOf (const Audio& audio, int channel)
{
    return generate (1, audio.getNumSamples(), [&] (int, int i) { return audio.getSample (channel, i); });
}

Audio delayed (const Audio& audio, int delaySamples)
{
    // Keeps the original length: what the delay pushes past the end is dropped.
    return slice (join (silence (delaySamples, audio.getNumChannels()), audio), 0, audio.getNumSamples());
}

Audio difference (const Audio& a, const Audio& b)
{
    return generate (a.getNumChannels(), a.getNumSamples(),
                     [&] (int c, int i) { return a.getSample (c, i) - b.getSample (c, i); });
}

double peakOf (const Audio& audio)
{
    double peak = 0.0;

    // A NaN compares false with everything, so it needs its own test to get in; once it is the
    // peak, no ordinary sample can replace it.
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (const auto size = std::abs (audio.getSample (channel, i)); size > peak || std::isnan (size))
                peak = size;

    return peak;
}

// Silence reads -300 dB, the floor in toDb().
double peakDb (const Audio& audio) { return toDb (peakOf (audio)); }

// The mean runs over all channels together: a stereo signal with one silent channel reads 3 dB
// below its other channel.
double rmsDb (const Audio& audio)
{
    double sum = 0.0;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            sum += juce::square<double> (audio.getSample (channel, i));

    return toDb (std::sqrt (sum / (audio.getNumChannels() * audio.getNumSamples())));
}

double largestStep (const Audio& audio)
{
    const auto numSteps = audio.getNumSamples() - 1;
    // Subtracts each sample from the next. Samples 0, 0, 0.5 give the steps 0 and 0.5, so the
    // reading is 0.5.
    return peakOf (difference (slice (audio, 1, numSteps), slice (audio, 0, numSteps)));
}

// Enough because peakOf() keeps an infinity as the largest size and lets a NaN through.
bool isFinite (const Audio& audio) { return std::isfinite (peakOf (audio)); }

double toneDb (const Audio& audio, double hz, double rate, int channel)
{
    // The window's average. A sine of peak A correlates to A * mean * length / 2, which the last
    // line undoes: a peak of 0.5 reads -6 dB.
    constexpr double mean = 0.35875;
    const auto length = audio.getNumSamples();

    const auto window = [length] (int i)
    {
        const auto x = twoPi * i / length;
        return mean - 0.48829 * std::cos (x) + 0.14128 * std::cos (2.0 * x) - 0.01168 * std::cos (3.0 * x);
    };

    return toDb (2.0 * correlate (audio, channel, hz / rate, window) / (mean * length));
}

double responseDb (const Audio& impulseResponse, double hz, double rate, int channel)
{
    // Equal weights and no scaling, so a lone sample of 1.0 reads 0 dB at every frequency. The
    // response must have died away within the buffer, or its missing tail falsifies the reading.
    return toDb (correlate (impulseResponse, channel, hz / rate, [] (int) { return 1.0; }));
}
} // namespace test
