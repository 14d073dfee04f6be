/*
 * Weights both signals with the same filters, averages their mean squares, and turns the ratio
 * into a gain that glides. The filter memory and the averages live in the two sides, while the
 * coefficients are shared and come from prepare. Blocks enter both averages or neither, so these
 * cover the same stretch of time.
 */
#include "shared/dsp/LoudnessMatcher.h"

#include "shared/dsp/Numeric.h"

#include <numbers>

namespace
{
// An approximation of the K-weighting of ITU-R BS.1770.
constexpr double highPassHz = 38.0, highPassQ = std::numbers::sqrt2 / 2.0;
constexpr double shelfHz = 1500.0, shelfQ = 0.707, shelfGainDb = 4.0;

constexpr double referenceGateMs = 1.0e-7; // -70 dB
constexpr double processedGateMs = 1.0e-9; // -90 dB
constexpr double horizonSeconds = 3.0;
constexpr double glideSeconds = 0.4;
constexpr double maxMakeupDb = 24.0;
} // namespace

void LoudnessMatcher::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    highPassCoeffs = tsq::BiquadCoeffs::highPass (highPassHz, highPassQ, sampleRate);
    highShelfCoeffs = tsq::BiquadCoeffs::highShelf (shelfHz, shelfQ, shelfGainDb, sampleRate);
    makeupDb.reset (sampleRate, glideSeconds);
    reset();
}

void LoudnessMatcher::reset() noexcept
{
    reference = processed = {};
    elapsedSeconds = 0.0;
    makeupDb.setCurrentAndTargetValue (0.0f);
}

double LoudnessMatcher::measure (Side& side, const juce::AudioBuffer<float>& buffer) const noexcept
{
    const auto numSamples = buffer.getNumSamples();

    if (numSamples == 0 || buffer.getNumChannels() == 0)
        return 0.0;

    // Two recursions side by side take no longer than one, so mono is simply measured twice.
    const std::array channels { buffer.getReadPointer (0),
                                buffer.getReadPointer (std::min (1, buffer.getNumChannels() - 1)) };
    // Filters on a copy, so that a block with a NaN or an infinity leaves the side's last finite
    // state in place.
    auto next = side;
    auto sum = 0.0;

    const auto weighted = [&] (size_t channel, int i)
    {
        const auto withoutLows = next.highPass[channel].process (highPassCoeffs, channels[channel][i]);
        return next.highShelf[channel].process (highShelfCoeffs, withoutLows);
    };

    for (int i = 0; i < numSamples; ++i)
        sum += juce::square (weighted (0, i)) + juce::square (weighted (1, i));

    if (! std::isfinite (sum))
        return 0.0;

    side = next;
    // Divided by two channels, so mono, measured twice, reads like stereo with equal sides.
    return sum / (2.0 * numSamples);
}

void LoudnessMatcher::update (double referenceMs, double processedMs, int numSamples) noexcept
{
    // The 0 that measure returns for an empty or non-finite block falls below either gate, so such
    // a block changes nothing.
    if (referenceMs <= referenceGateMs || processedMs <= processedGateMs || numSamples == 0)
        return;

    const auto blockSeconds = numSamples / sampleRate;
    // Counts accepted blocks alone. With blocks of 10 ms the weight is 1 for the first, 1/2 for
    // the second, and 1/300 from 3 s on.
    elapsedSeconds += blockSeconds;

    // The plain mean until the horizon is reached, an exponential average from then on.
    const auto weight = std::min (1.0, blockSeconds / std::min (elapsedSeconds, horizonSeconds));
    reference.meanSquare += (referenceMs - reference.meanSquare) * weight;
    processed.meanSquare += (processedMs - processed.meanSquare) * weight;
}

float LoudnessMatcher::matchGainDb() const noexcept
{
    if (reference.meanSquare <= 0.0 || processed.meanSquare <= 0.0)
        return 0.0f;

    // Mean squares are powers, hence the 10: a reference with four times the power asks for 6 dB,
    // which doubles the amplitude.
    const auto differenceDb = 10.0 * std::log10 (reference.meanSquare / processed.meanSquare);
    return static_cast<float> (std::clamp (differenceDb, -maxMakeupDb, maxMakeupDb));
}

void LoudnessMatcher::applyMakeup (juce::AudioBuffer<float>& buffer, float targetDb) noexcept
{
    makeupDb.setTargetValue (targetDb);

    const auto startGain = tsq::dbToGain (makeupDb.getCurrentValue());
    // The start gain has to be read before skip moves the glide on by a block. The next block then
    // starts from this end gain, without a step.
    const auto endGain = tsq::dbToGain (makeupDb.skip (buffer.getNumSamples()));
    buffer.applyGainRamp (0, buffer.getNumSamples(), startGain, endGain);
}
