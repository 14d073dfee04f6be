#pragma once

#include "shared/processor/TessaroProcessor.h"
#include "tests/support/Signals.h"

#include <functional>

namespace test
{
using Values = PresetManager::Values;

struct Setup
{
    double rate = defaultRate;
    int blockSize = 128; // Announced to the processor, and fed to it unless play() is told otherwise.
    int inputs = 2, outputs = 2;
    int sidechain = 0; // Its channels; none leaves the bus disabled.
};

// What any host does, whether the processor is linked or loaded from a bundle.
[[nodiscard]] bool applyLayout (juce::AudioProcessor& processor, const Setup& setup);
Audio playThrough (juce::AudioProcessor& processor, const Setup& setup, const Audio& input, const Audio& key,
                   int blockSize);
juce::AudioPlayHead::PositionInfo positionAt (std::optional<double> bpm);

/** Stands in for a host: owns a processor, sets its parameters in real units and plays audio through it. */
class Host : private juce::AudioPlayHead
{
public:
    /** Sets the values first and then prepares, as when a project is opened. */
    explicit Host (std::unique_ptr<TessaroProcessor> instance, const Values& values = {}, const Setup& setup = {});

    /** Throws if the processor refuses the layout. */
    void prepare (const Setup& newSetup);

    // As automation does: outside any gesture. An unknown ID throws.
    void set (const juce::String& id, float value);
    void set (const Values& values);
    float get (const juce::String& id) const;
    juce::RangedAudioParameter& parameter (const juce::String& id) const;
    Values allValues() const;

    /** Returns the main output. Channels that a signal lacks repeat its last; a missing key is silence. */
    Audio play (const Audio& input, const Audio& key = {}, int fedBlockSize = 0);

    /** The gain for a sine of this level, once it has played for the settling time. */
    double gainDbAt (double hz, double levelDb = -30.0, double settleSeconds = 0.25);

    juce::MemoryBlock save() const;
    void restore (const juce::MemoryBlock& state);

    /** Restores on a thread of its own, which then goes on holding the state lock, as a long save would, while this
        thread does the work. False if the restore or the work did not finish within ten seconds, as when the work waits
       for the lock. */
    bool restoreAndHoldTheStateWhile (const juce::MemoryBlock& state, const std::function<void()>& work);

    TessaroProcessor& base() const { return *owned; }
    const Setup& getSetup() const { return current; }

    std::optional<double> bpm; // What the play head reports.

private:
    juce::Optional<PositionInfo> getPosition() const override { return positionAt (bpm); }

    std::unique_ptr<TessaroProcessor> owned;
    Setup current;
};

/** A host for a processor of a known class: `Rig<ToneAudioProcessor> rig ({ { id::cutoff, 200.0f } });` */
template <typename Processor>
class Rig : public Host
{
public:
    explicit Rig (const Values& values = {}, const Setup& setup = {})
        : Host (std::make_unique<Processor>(), values, setup)
    {
    }

    Processor& processor = static_cast<Processor&> (base());
};

/** A state block around any text, well-formed or not. */
juce::MemoryBlock stateBlockOf (const juce::String& xmlText);
} // namespace test
