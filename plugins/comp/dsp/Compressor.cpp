/*
 * Runs the compressor's stages in order over one block. The input is copied and delayed, the key
 * path derives the signal to measure, and the detector and gain computer turn that into a gain for
 * each sample. The gains are applied to the delayed copy, and the output stage finishes the block
 * from the compressed, dry and key signals.
 */
#include "plugins/comp/dsp/Compressor.h"

#include "shared/dsp/Numeric.h"

namespace comp
{
namespace
{
constexpr double lookaheadSeconds = 0.005;
} // namespace

void Compressor::prepare (double sampleRate, int maxBlock, int numChannels)
{
    // One length serves the audio delay, the key path and the detector, so that they stay aligned:
    // 240 samples at 48 kHz. It is at least 1.
    const auto lookaheadSamples = std::max (1, juce::roundToInt (lookaheadSeconds * sampleRate));

    lookaheadDelay.prepare (numChannels, lookaheadSamples);
    keyPath.prepare (sampleRate, maxBlock, lookaheadSamples);
    detector.prepare (sampleRate, lookaheadSamples);
    gainComputer.prepare (sampleRate);
    output.prepare (sampleRate, maxBlock, numChannels);
    history.prepare (sampleRate);

    dryBuffer.setSize (numChannels, maxBlock);
    decibels.resize (maxBlock);
    gains.resize (maxBlock);
}

void Compressor::reset() noexcept
{
    lookaheadDelay.clear();
    keyPath.reset();
    detector.reset();
    gainComputer.reset();
    output.reset();
    history.reset();
}

void Compressor::setSettings (const Settings& settings) noexcept
{
    keyPath.setSettings (settings.key);
    detector.setSettings (settings.detector);
    gainComputer.setSettings (settings.gain);
    output.setSettings (settings.output);
}

void Compressor::process (juce::AudioBuffer<float>& block, const juce::AudioBuffer<float>& sidechain) noexcept
{
    // A view of dryBuffer cut to this block's size, so nothing is copied into new storage. The
    // block must not exceed the channels and samples given to prepare.
    juce::AudioBuffer<float> dry (dryBuffer.getArrayOfWritePointers(), block.getNumChannels(), block.getNumSamples());
    juce::dsp::AudioBlock<float> (dry).copyFrom (block);
    lookaheadDelay.process (dry);

    // The block still holds the undelayed input here, which the key path may need; reduce then
    // overwrites it.
    auto key = keyPath.process (block, dry, sidechain);
    reduce (dry, key, block);
    output.process (block, dry, key);
}

void Compressor::reduce (const juce::AudioBuffer<float>& dry, const juce::AudioBuffer<float>& key,
                         juce::AudioBuffer<float>& block) noexcept
{
    const auto numSamples = block.getNumSamples();
    const auto envelopeDb = std::span (decibels).first (numSamples);

    // The span is reused in place: first it holds levels, then gain computer turns them into gains
    // in decibels.
    detector.process (key, envelopeDb.data());
    gainComputer.process (envelopeDb);
    std::ranges::transform (envelopeDb, gains.begin(), tsq::dbToGain);

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        juce::FloatVectorOperations::multiply (block.getWritePointer (channel), dry.getReadPointer (channel),
                                               gains.data(), numSamples);

    history.push (dry, block, envelopeDb.data());
    // Gains are 0 dB or less, so the minimum is the deepest: a lowest gain of -6 is reported as 6.
    reductionDb = tsq::finiteOrZero (-juce::FloatVectorOperations::findMinimum (envelopeDb.data(), numSamples));
}
} // namespace comp
