#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tsq
{
/** What the user did in an editor, as steps that undo and redo travel. A step opens with the first gesture and
    closes when the last open one ends; it holds, for each parameter whose gesture it saw and that moved by more than
    rounding, the value where that began and where the step ended, and undo and redo set exactly those values. A
    step that moves nothing, as a preset that is already in place, is not kept. A change that no open step covers, as
    from automation, a host or a restore, is never recorded and never wipes redo. The parameter tree is not bound to
    the undo manager, so that neither JUCE's flush timer nor a save records anything.

    For the message thread, except where noted. */
class UndoHistory
{
public:
    static constexpr int maxSteps = 30;

    UndoHistory (juce::AudioProcessorValueTreeState& state, const juce::CriticalSection& lockOfTheState);

    /** Any thread; only the gestures of the message thread, or of a thread that holds the message manager's lock,
        count. It runs under a parameter's lock, so it takes only the history's own lock, under which nothing else is
        ever taken. */
    void gestureChanged (int parameterIndex, bool isStarting);

    /** Until the matching endStep, every parameter that changes, with or without a gesture, joins one step: for a
        preset load. */
    void beginStep();
    void endStep();

    /** A mark of the history as it stands; any step, undo, redo or clearing moves it on. */
    int getRevision() const;

    /** Lets the next step join the last one if nothing has happened to the history since `mark`, for a control whose
        edits come in bursts, such as turns of the wheel. Any other mark, such as -1, stops that. */
    void joinNextStepTo (int mark);

    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;

    /** Any thread, as for a restore. Open gestures carry on from the values as they now are. */
    void clear();

private:
    struct Change
    {
        juce::AudioProcessorParameter* parameter;
        float before, after;
    };

    struct Replay
    {
        juce::AudioProcessorParameter* parameter;
        float value;
        bool isInGesture;
    };

    class Step;

    enum class Direction
    {
        back,
        forward
    };

    void cover (int parameterIndex);
    void coverOpenGestures();
    void closeStepIfDone();
    void record();
    void travel (Direction direction);
    void replay (juce::AudioProcessorParameter& parameter, float value); // Noted by a step, made by travel().

    const juce::Array<juce::AudioProcessorParameter*>& parameters;
    const juce::CriticalSection& stateLock;
    juce::CriticalSection historyLock;
    juce::UndoManager undoManager { 0, maxSteps }; // No size limit that could keep more, or fewer, steps.

    std::vector<int> openGestures; // For each parameter, by its index.
    std::vector<Change> openStep;  // Where each covered parameter began; reserved, so that a gesture's start never
                                   // allocates.
    std::vector<Replay> pendingReplays;
    int numOpenGestures = 0, numHolds = 0;
    int revision = 0, joinableRevision = -1;
    bool isTravelling = false;

    JUCE_DECLARE_NON_COPYABLE (UndoHistory)
};
} // namespace tsq
