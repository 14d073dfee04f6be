/*
 * Turns each input sample into one sample per band, from low to high, by sending it through the
 * crossovers in order while the bands already split off pass all-passes at the same cutoff. The
 * cutoffs glide to their targets in steps, and a filter is retuned only when its frequency has
 * moved. prepare() has to come before process(), as it sets up the filters for the channel count
 * and finds the highest cutoff allowed.
 */
#include "plugins/drive/dsp/BandSplitter.h"

#include "shared/dsp/CutoffLimit.h"

namespace drive
{
namespace
{
constexpr double glideSeconds = 0.05;
constexpr int samplesPerTuning = 32;
} // namespace

void BandSplitter::Split::tune (float hz) noexcept
{
    crossover.setCutoffFrequency (hz);

    for (auto& allpass : allpasses)
        allpass.setCutoffFrequency (hz);
}

void BandSplitter::prepare (double sampleRate, int numChannels)
{
    const juce::dsp::ProcessSpec spec { sampleRate, samplesPerTuning, static_cast<juce::uint32> (numChannels) };
    maxHz = static_cast<float> (tsq::maxCutoffRatio * sampleRate);

    for (size_t i = 0; i < splits.size(); ++i)
    {
        auto& stage = splits[i];
        // This also jumps to the target, so a frequency set before prepare() takes effect without
        // a glide.
        stage.frequencyHz.reset (sampleRate, glideSeconds);
        stage.crossover.prepare (spec);
        // Split i has i bands below it that left the chain earlier: none for the first split,
        // three for the last.
        stage.allpasses.resize (i);

        for (auto& allpass : stage.allpasses)
        {
            allpass.setType (Filter::Type::allpass);
            allpass.prepare (spec);
        }

        stage.tune (std::min (stage.frequencyHz.getTargetValue(), maxHz));
    }
}

void BandSplitter::reset() noexcept
{
    for (auto& stage : splits)
    {
        stage.crossover.reset();

        for (auto& allpass : stage.allpasses)
            allpass.reset();
    }
}

// The smoothing is multiplicative, so a frequency has to be above zero.
void BandSplitter::setFrequencies (const PerCrossover<float>& hz) noexcept
{
    for (size_t i = 0; i < splits.size(); ++i)
        splits[i].frequencyHz.setTargetValue (hz[i]);
}

void BandSplitter::glide (int numSamples) noexcept
{
    // The smoother runs on the unlimited frequency and only the filter's cutoff is capped. Once
    // the glide has settled, the values compare equal and the retuning is skipped.
    for (auto& stage : splits)
        if (const auto hz = std::min (stage.frequencyHz.skip (numSamples), maxHz);
            hz != stage.crossover.getCutoffFrequency())
            stage.tune (hz);
}

PerBand<float> BandSplitter::split (int channel, float x) noexcept
{
    // The whole input starts in slot 0. Split i then overwrites slot i with its low part and puts
    // the rest in slot i + 1, where the next split picks it up.
    PerBand<float> bands { x };

    for (size_t i = 0; i < splits.size(); ++i)
    {
        splits[i].crossover.processSample (channel, bands[i], bands[i], bands[i + 1]);

        for (size_t below = 0; below < i; ++below)
            bands[below] = splits[i].allpasses[below].processSample (channel, bands[below]);
    }

    return bands;
}

void BandSplitter::process (const juce::AudioBuffer<float>& input, PerBand<juce::AudioBuffer<float>>& bands) noexcept
{
    const auto numSamples = input.getNumSamples();

    for (int i = 0; i < numSamples; ++i)
    {
        // A block of 70 samples is retuned at 0, 32 and 64, and the glide advances by 32, 32 and
        // 6, so it keeps time at any block size.
        if (i % samplesPerTuning == 0)
            glide (std::min (samplesPerTuning, numSamples - i));

        for (int channel = 0; channel < input.getNumChannels(); ++channel)
        {
            const auto samples = split (channel, input.getSample (channel, i));

            for (size_t band = 0; band < bands.size(); ++band)
                bands[band].setSample (channel, i, samples[band]);
        }
    }
}
} // namespace drive
