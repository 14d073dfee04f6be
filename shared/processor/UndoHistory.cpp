#include "shared/processor/UndoHistory.h"

#include "shared/processor/StateXml.h"

namespace tsq
{
UndoHistory::UndoHistory (juce::AudioProcessorValueTreeState& state, const juce::CriticalSection& stateLock)
    : apvts (state),
      undoManager (*state.undoManager),
      lock (stateLock)
{
}

void UndoHistory::beginStep()
{
    const juce::ScopedLock held (lock);
    writeValuesToTree (&undoManager);
    undoManager.beginNewTransaction();
}

void UndoHistory::gestureChanged (bool isStarting)
{
    const juce::ScopedTryLock attempt (lock);

    if (! attempt.isLocked())
        return;

    if (juce::MessageManager::existsAndIsCurrentThread())
        writeValuesToTree (&undoManager);

    if (isStarting)
        undoManager.beginNewTransaction();
}

void UndoHistory::undo() { travel (Direction::back); }
void UndoHistory::redo() { travel (Direction::forward); }

bool UndoHistory::canUndo() const
{
    const juce::ScopedLock held (lock);
    return undoManager.canUndo();
}

bool UndoHistory::canRedo() const
{
    const juce::ScopedLock held (lock);
    return undoManager.canRedo();
}

void UndoHistory::travel (Direction direction)
{
    const juce::ScopedLock held (lock);
    writeValuesToTree (&undoManager);

    if (direction == Direction::back)
        undoManager.undo();
    else
        undoManager.redo();

    // On a skewed range a parameter lands a rounding error away from the tree's value. Recorded, that would wipe redo.
    writeValuesToTree (nullptr);
}

void UndoHistory::writeValuesToTree (juce::UndoManager* recorder)
{
    // Not through copyState: that takes the tree's own lock, which a restore takes before a parameter's.
    const juce::Identifier id (stateXml::idAttribute), value (stateXml::valueAttribute);

    for (auto entry : apvts.state)
        if (const auto* raw = apvts.getRawParameterValue (entry[id].toString()))
            if (const auto now = raw->load();
                entry.hasType (stateXml::parameterTag) && static_cast<float> (entry[value]) != now)
                entry.setProperty (value, now, recorder);
}
} // namespace tsq
