/*
 * Filters the buffer through the bands in series, in short steps, and blends the result with the
 * dry signal by the bypass ramp. Before each step, advance() moves a band's ramps, redesigns its
 * filter if needed and decides whether it has to run at all. Only the bands still working then
 * filter the step, one after the other, in double precision.
 */
#include "plugins/strip/dsp/FiveBandEQModule.h"

namespace
{
constexpr double glideSeconds = 0.04;
constexpr double ringOutSeconds = 0.1;
constexpr float flatWithinDb = 0.01f;
} // namespace

FiveBandEQModule::FiveBandEQModule (const Types& types)
{
    for (size_t i = 0; i < bands.size(); ++i)
        bands[i].type = types[i];
}

void FiveBandEQModule::setBand (int index, float freqHz, float gainDb) noexcept
{
    bands[index].freq.setTargetValue (freqHz);
    bands[index].gainDb.setTargetValue (gainDb);
}

void FiveBandEQModule::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    active.reset (sampleRate, bypassSeconds);

    for (auto& band : bands)
    {
        band.freq.reset (sampleRate, glideSeconds);
        band.gainDb.reset (sampleRate, glideSeconds);
        // A new sample rate needs new coefficients even when no ramp is moving.
        band.dirty = true;
    }

    reset();
}

void FiveBandEQModule::reset() noexcept
{
    for (auto& band : bands)
        band.state = {};
}

void FiveBandEQModule::process (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>*) noexcept
{
    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (buffer.getNumChannels() - 1); // The same as the left in mono.

    for (int done = 0; done < buffer.getNumSamples();)
    {
        const auto isGliding = std::any_of (bands.begin(), bands.end(), std::mem_fn (&Band::isGliding));
        // Short steps while gliding keep the coefficients close to the ramps. At rest, a block of
        // 100 samples runs as 32, 32, 32 and 4. The length never exceeds the size of Frames.
        const auto length = std::min (isGliding ? glidingStep : restingStep, buffer.getNumSamples() - done);
        processStep (left + done, right + done, length);
        done += length;
    }
}

void FiveBandEQModule::processStep (float* left, float* right, int numSamples) noexcept
{
    const double activeStart = active.getCurrentValue();
    const auto activeSlope = (active.skip (numSamples) - activeStart) / numSamples;

    std::array<Band*, strip::numBands> working {};
    auto numWorking = 0;

    // Each band is advanced, idle or not, because this is also what moves its ramps.
    for (auto& band : bands)
        if (band.advance (numSamples, sampleRate))
            working[numWorking++] = &band;

    // The bypass ramp has already moved on, so leaving here skips work but no time.
    if (numWorking == 0)
        return;

    Frames frames {};

    for (int i = 0; i < numSamples; ++i)
        frames[i] = { left[i], right[i] };

    for (int band = 0; band < numWorking; ++band)
        working[band]->filter (frames, numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto activeShare = activeStart + (i + 1) * activeSlope;
        // Both are read before either is written: in mono the two pointers are the same, and the
        // right would otherwise blend an already blended sample.
        const Frame dry { left[i], right[i] };
        left[i] = static_cast<float> (dry[0] + (frames[i][0] - dry[0]) * activeShare);
        right[i] = static_cast<float> (dry[1] + (frames[i][1] - dry[1]) * activeShare);
    }
}

bool FiveBandEQModule::Band::advance (int numSamples, double rate) noexcept
{
    // The exchange stands first so that the flag is always cleared. Each skip returns the value at
    // the end of the step, which the filter then uses for the whole step.
    if (std::exchange (dirty, false) || isGliding())
        coeffs = strip::designBand (type, freq.skip (numSamples), gainDb.skip (numSamples), rate);

    const auto isFlat = ! gainDb.isSmoothing() && std::abs (gainDb.getTargetValue()) < flatWithinDb;
    // The cap keeps the count from overflowing during a long flat stretch.
    flatSamples = isFlat ? std::min (flatSamples + numSamples, flatForEver) : 0;

    // At 48 kHz the band filters on until it has been flat for more than 4800 samples, so that its
    // tail is not cut off.
    if (flatSamples <= ringOutSeconds * rate)
        return true;

    // Cleared so that the band does not start again later from stale history.
    state = {};
    return false;
}

void FiveBandEQModule::Band::filter (Frames& frames, int numSamples) noexcept
{
    // Copies, which the compiler can keep in registers: for all it knows, the members overlap the frames.
    const auto design = coeffs;
    auto [left, right] = state;

    for (int i = 0; i < numSamples; ++i)
        frames[i] = { left.process (design, frames[i][0]), right.process (design, frames[i][1]) };

    state = { left, right };
}
