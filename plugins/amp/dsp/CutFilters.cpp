/*
 * Runs the dip and both cuts over the buffer sample by sample, smoothing every change of setting
 * so that it does not click. Once in 16 samples update() glides the frequencies and the dip's
 * depth, and redesigns the filters only if one of them moved; in between, each cut's mix ramps by
 * a fixed step. Channels share coefficients and mixes but have their own filter states. prepare()
 * comes first, since it sets the glide and ramp speeds for the sample rate.
 */
#include "plugins/amp/dsp/CutFilters.h"

#include "shared/dsp/CutoffLimit.h"
#include "shared/dsp/OnePole.h"

namespace
{
constexpr int updateInterval = 16;
constexpr double glideMs = 15.0, switchSeconds = 0.015;
constexpr double butterworthQs[] { 0.5412, 1.3066 };
constexpr double fizzHz = 4000.0, fizzQ = 1.1, fullFizzDb = -12.0;

/** Fourth order; the ratio of frequencies grows into the stop band. */
double butterworthDb (double ratio) noexcept { return -10.0 * std::log10 (1.0 + std::pow (ratio, 8.0)); }

/** The peaking filter of the audio EQ cookbook. */
double dipDb (double ratio, double depthDb) noexcept
{
    // At the centre the ratio is 1 and `real` is 0, so the quotient is a squared, which is the
    // depth itself: for -12 dB, a is 0.501, its square 0.251, and that is -12 dB again.
    const auto a = std::pow (10.0, depthDb / 40.0);
    const auto real = 1.0 - ratio * ratio;
    return 20.0 * std::log10 (std::hypot (real, a * ratio / fizzQ) / std::hypot (real, ratio / (a * fizzQ)));
}
} // namespace

float CutFilters::prototypeDbAt (const Settings& settings, double hz) noexcept
{
    // The low cut's ratio is inverted so that it grows downwards. At the corner either cut gives
    // -3 dB, and an octave into the stop band 1 + 2^8 = 257, or -24.1 dB. The frequency has to be
    // above zero.
    const auto lowDb = settings.lowOn ? butterworthDb (settings.lowHz / hz) : 0.0;
    const auto highDb = settings.highOn ? butterworthDb (hz / settings.highHz) : 0.0;
    return static_cast<float> (lowDb + highDb + dipDb (hz / fizzHz, fullFizzDb * settings.fizz));
}

void CutFilters::prepare (double newSampleRate, const Settings& settings)
{
    sampleRate = newSampleRate;
    // glide() runs once per interval, so its weight is worked out for that slower rate: 3000
    // updates a second at 48 kHz, of which 15 ms covers 45.
    glideWeight = static_cast<float> (tsq::onePoleWeightForMs (glideMs, sampleRate / updateInterval));
    // A full switch takes at least 15 ms: 720 samples at 48 kHz, in steps of 1/720.
    maxMixStep = static_cast<float> (1.0 / (switchSeconds * sampleRate));
    samplesSinceUpdate = 0;

    low = { .hz = settings.lowHz, .mix = settings.lowOn ? 1.0f : 0.0f };
    high = { .hz = settings.highHz, .mix = settings.highOn ? 1.0f : 0.0f };
    fizz = settings.fizz;

    design();
    reset();
}

void CutFilters::reset() noexcept
{
    low.states = high.states = {};
    dipStates = {};
}

void CutFilters::process (juce::AudioBuffer<float>& buffer, const Settings& settings) noexcept
{
    auto* const* channels = buffer.getArrayOfWritePointers();
    const auto numChannels = std::min (buffer.getNumChannels(), maxChannels);

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        if (samplesSinceUpdate == 0)
            update (settings);

        // The count carries over from block to block, so the glides run at the same speed whatever
        // the host's block size.
        samplesSinceUpdate = (samplesSinceUpdate + 1) % updateInterval;
        low.mix += low.mixStep;
        high.mix += high.mixStep;

        for (int channel = 0; channel < numChannels; ++channel)
        {
            const auto dipped = dipStates[channel].process (dip, channels[channel][i]);
            channels[channel][i] = static_cast<float> (high.process (channel, low.process (channel, dipped)));
        }
    }
}

void CutFilters::update (const Settings& settings) noexcept
{
    low.aimAt (settings.lowOn, maxMixStep);
    high.aimAt (settings.highOn, maxMixStep);

    const auto lowMoved = glide (low.hz, settings.lowHz);
    const auto highMoved = glide (high.hz, settings.highHz);
    const auto fizzMoved = glide (fizz, settings.fizz);

    if (lowMoved || highMoved || fizzMoved)
        design();
}

bool CutFilters::glide (float& value, float target) const noexcept
{
    constexpr float relativeTolerance = 1.0e-4f, absoluteTolerance = 1.0e-6f;
    // An exponential glide would creep on and force a redesign at every interval, so it stops when
    // close: within about 0.6 Hz of 6000 Hz. The absolute part is what lets a target of 0 count as
    // reached.
    const auto isAway = std::abs (target - value) > std::abs (target) * relativeTolerance + absoluteTolerance;

    if (isAway)
        value += (target - value) * glideWeight;

    return isAway;
}

void CutFilters::design() noexcept
{
    // The limit follows the sample rate and holds the dip and the high cut there when their own
    // frequency would be too high for it.
    const auto maxHz = tsq::maxCutoffRatio * sampleRate;
    dip = tsq::BiquadCoeffs::peak (std::min (fizzHz, maxHz), fizzQ, fullFizzDb * fizz, sampleRate);

    for (size_t i = 0; i < std::size (butterworthQs); ++i)
    {
        low.sections[i] = tsq::BiquadCoeffs::highPass (low.hz, butterworthQs[i], sampleRate);
        high.sections[i] = tsq::BiquadCoeffs::lowPass (std::min<double> (high.hz, maxHz), butterworthQs[i], sampleRate);
    }
}

void CutFilters::Cut::aimAt (bool isOn, float maxStep) noexcept
{
    // Sixteen rounded additions can overshoot an end by a hair, which would otherwise carry into
    // the next ramp.
    mix = std::clamp (mix, 0.0f, 1.0f);
    // From 0 to 1 the wanted step is 1/16, which maxStep cuts to 1/720 at 48 kHz. Once the rest is
    // under 16 such steps, it is divided evenly and the mix lands on its end just as the next
    // update is due.
    mixStep = std::clamp (((isOn ? 1.0f : 0.0f) - mix) / updateInterval, -maxStep, maxStep);
}

double CutFilters::Cut::process (int channel, double x) noexcept
{
    auto& [first, second] = states[channel];
    // Both sections run whatever the mix is, so their states stay current. A mix of 0 returns x
    // itself, and 1 the filtered signal.
    return x + (second.process (sections[1], first.process (sections[0], x)) - x) * mix;
}
