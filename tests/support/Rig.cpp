/*
 * Drives a processor the way a host does: it agrees on a bus layout, prepares, and then feeds
 * audio in blocks through one buffer that holds input, key and output. Host adds parameters in
 * real units, measuring and saved state on top of these free functions. The layout must be
 * accepted before prepareToPlay, and the Setup kept by the latest prepare() decides the rate,
 * channels and block size of each later play().
 */
#include "tests/support/Rig.h"

#include <thread>

namespace test
{
namespace
{
// A signal with fewer channels repeats its last: a mono signal fills both channels of a stereo
// bus, since min (1, 0) is 0. A signal without channels writes nothing, and a short one leaves the
// rest of the block as it was, so the caller clears it first.
void feed (Audio& block, int firstChannel, int numChannels, const Audio& signal)
{
    for (int channel = 0; channel < numChannels && signal.getNumChannels() > 0; ++channel)
        block.copyFrom (firstChannel + channel, 0, signal, std::min (channel, signal.getNumChannels() - 1), 0,
                        std::min (block.getNumSamples(), signal.getNumSamples()));
}
} // namespace

bool applyLayout (juce::AudioProcessor& processor, const Setup& setup)
{
    auto layout = processor.getBusesLayout();
    layout.inputBuses.set (0, juce::AudioChannelSet::canonicalChannelSet (setup.inputs));
    layout.outputBuses.set (0, juce::AudioChannelSet::canonicalChannelSet (setup.outputs));

    // For a processor without a second input bus, asking for a side-chain makes the list longer
    // than its bus count, and the test below then refuses the layout.
    if (setup.sidechain > 0 || layout.inputBuses.size() > 1)
        layout.inputBuses.set (1, juce::AudioChannelSet::canonicalChannelSet (setup.sidechain));

    return layout.inputBuses.size() == processor.getBusCount (true) && processor.setBusesLayout (layout);
}

Audio playThrough (juce::AudioProcessor& processor, const Setup& setup, const Audio& input, const Audio& key,
                   int blockSize)
{
    const auto numSamples = input.getNumSamples();

    // processBlock works in place, so the buffer needs room for the larger side: mono in, a stereo
    // key and stereo out make three channels.
    Audio all (std::max (setup.inputs + setup.sidechain, setup.outputs), numSamples);
    all.clear();
    feed (all, 0, setup.inputs, input);
    feed (all, setup.inputs, setup.sidechain, key);

    juce::MidiBuffer midi;

    for (int start = 0; start < numSamples; start += blockSize)
    {
        // Refers to the samples of the whole buffer, so output replaces input without copying. The
        // last block may be short: 300 samples in blocks of 128 go as 128, 128 and 44.
        Audio block (all.getArrayOfWritePointers(), all.getNumChannels(), start,
                     std::min (blockSize, numSamples - start));
        processor.processBlock (block, midi);
    }

    all.setSize (setup.outputs, numSamples, true);
    return all;
}

juce::AudioPlayHead::PositionInfo positionAt (std::optional<double> bpm)
{
    juce::AudioPlayHead::PositionInfo position;

    if (bpm.has_value())
        position.setBpm (*bpm);

    return position;
}

Host::Host (std::unique_ptr<TessaroProcessor> instance, const Values& values, const Setup& setup)
    : owned (std::move (instance))
{
    owned->setPlayHead (this);
    set (values);
    prepare (setup);
}

void Host::prepare (const Setup& newSetup)
{
    current = newSetup;

    if (! applyLayout (*owned, current))
        throw std::invalid_argument ("The processor refuses this bus layout");

    // prepareToPlay does not store these itself; without this call getSampleRate() and
    // getBlockSize() would not report them.
    owned->setRateAndBufferSizeDetails (current.rate, current.blockSize);
    owned->prepareToPlay (current.rate, current.blockSize);
}

juce::RangedAudioParameter& Host::parameter (const juce::String& id) const
{
    if (auto* found = owned->apvts.getParameter (id))
        return *found;

    throw std::invalid_argument ("No parameter has the ID " + id.toStdString());
}

void Host::set (const juce::String& id, float value)
{
    // The host's side of a parameter runs from 0 to 1. The conversion also snaps to the
    // parameter's legal values, so get() may return something other than what was set.
    parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
}

void Host::set (const Values& values)
{
    for (const auto& [id, value] : values)
        set (id, value);
}

float Host::get (const juce::String& id) const { return parameter (id).convertFrom0to1 (parameter (id).getValue()); }

Values Host::allValues() const
{
    Values values;

    for (const auto* any : owned->getParameters())
    {
        const auto id = dynamic_cast<const juce::RangedAudioParameter&> (*any).getParameterID();
        values[id] = get (id);
    }

    return values;
}

Audio Host::play (const Audio& input, const Audio& key, int fedBlockSize)
{
    return playThrough (*owned, current, input, key, fedBlockSize > 0 ? fedBlockSize : current.blockSize);
}

double Host::gainDbAt (double hz, double levelDb, double settleSeconds)
{
    // Eight periods, but at least 50 ms: 100 Hz is measured over 3840 samples at 48 kHz, 1 kHz
    // over 2400. Only this tail is read, so the settling time stays out of the result.
    const auto measured = samplesIn (std::max (0.05, 8.0 / hz), current.rate);
    const auto output = play (sine (hz, levelDb, samplesIn (settleSeconds, current.rate) + measured, current.rate));
    return toneDb (lastOf (output, measured), hz, current.rate) - levelDb;
}

juce::MemoryBlock Host::save() const
{
    juce::MemoryBlock state;
    owned->getStateInformation (state);
    return state;
}

void Host::restore (const juce::MemoryBlock& state)
{
    owned->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

bool Host::restoreAndHoldTheStateWhile (const juce::MemoryBlock& state, const std::function<void()>& work)
{
    constexpr int hangGuardMs = 10'000; // Only so that work that waits cannot hang the test.
    juce::WaitableEvent restored, worked;
    auto workedInTime = false;

    std::jthread hostThread (
        [&]
        {
            // The lock is re-entrant, so a restore that takes it again on this thread does not
            // block.
            const juce::ScopedLock saving (owned->stateLock);
            restore (state);
            restored.signal();
            // Keeps the lock until the work is done. Work that needs the lock gets it only when
            // this wait times out, which makes the result false.
            workedInTime = worked.wait (hangGuardMs);
        });

    const auto wasRestored = restored.wait (hangGuardMs);

    if (wasRestored)
        work();

    // Signalled even if the restore was late, or the thread would sit out its whole wait. The join
    // must come before workedInTime is read.
    worked.signal();
    hostThread.join();
    return wasRestored && workedInTime;
}

juce::MemoryBlock stateBlockOf (const juce::String& xmlText)
{
    juce::MemoryOutputStream block;
    // The layout that AudioProcessor::copyXmlToBinary writes: a marker, the length without the
    // closing zero, then the text and that zero. "<A/>" makes 4 + 4 + 4 + 1 = 13 bytes.
    block.write ("VC2!", 4);
    block.writeInt (static_cast<int> (xmlText.getNumBytesAsUTF8()));
    block.writeString (xmlText);
    return block.getMemoryBlock();
}
} // namespace test
