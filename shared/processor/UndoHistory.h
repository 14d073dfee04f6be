#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tsq
{
/** The only way to the parameter tree's undo manager: it holds the state lock, and records changes when a step ends
    rather than when JUCE's timer next looks, which is up to half a second later. For the message thread, except
    where noted. */
class UndoHistory
{
public:
    UndoHistory (juce::AudioProcessorValueTreeState& state, const juce::CriticalSection& stateLock);

    /** Closes the present step with all changes made so far. */
    void beginStep();

    /** Any thread. Never waits: it runs under a parameter's lock, which a restore takes after the state lock. */
    void gestureChanged (bool isStarting);

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;

private:
    enum class Direction
    {
        back,
        forward
    };

    void travel (Direction direction);
    void writeValuesToTree (juce::UndoManager* recorder);

    juce::AudioProcessorValueTreeState& apvts;
    juce::UndoManager& undoManager;
    const juce::CriticalSection& lock;
};
} // namespace tsq
