/*
 * Condenses the audio and its gains into points for the history display. Each point gathers peaks
 * and the lowest gain until its period is full, then goes into the queue, and collecting starts
 * afresh.
 */
#include "plugins/comp/dsp/HistoryFeed.h"

#include "shared/dsp/BlockPeak.h"
#include "shared/dsp/Numeric.h"

namespace comp
{
namespace
{
constexpr double pointsPerSecond = 100.0;
} // namespace

void HistoryFeed::prepare (double sampleRate)
{
    // 480 samples at 48 kHz. The minimum of 1 keeps push advancing.
    periodSamples = std::max (1, static_cast<int> (sampleRate / pointsPerSecond));
    reset();
}

void HistoryFeed::reset() noexcept
{
    pending = {};
    pendingSamples = 0;
}

void HistoryFeed::push (const juce::AudioBuffer<float>& input, const juce::AudioBuffer<float>& output,
                        const float* gainsDb) noexcept
{
    for (int start = 0; start < input.getNumSamples();)
    {
        // Stops at the end of the block or of the point, whichever is nearer: with 400 of 480
        // samples pending, a block of 512 gives 80 to this point and 432 to the next.
        const auto length = std::min (input.getNumSamples() - start, periodSamples - pendingSamples);
        const auto deepestDb = juce::FloatVectorOperations::findMinimum (gainsDb + start, length);

        pending.inPeak = std::max (pending.inPeak, tsq::finitePeakOf (input, start, length));
        pending.outPeak = std::max (pending.outPeak, tsq::finitePeakOf (output, start, length));
        pending.grDb = std::min (pending.grDb, tsq::finiteOrZero (deepestDb));

        start += length;
        pendingSamples += length;

        if (pendingSamples == periodSamples)
            publish();
    }
}

void HistoryFeed::publish() noexcept
{
    historyFifo.push (pending);
    reset();
}
} // namespace comp
