#include "shared/processor/UndoHistory.h"

namespace tsq
{
namespace
{
/** Whether a parameter's normalised value has moved by more than the conversions to real units and back leave of it,
    a few units in the last place, far below what any control can set. A value that is not a number has moved. */
bool hasMoved (float before, float after)
{
    constexpr auto rounding = 8.0f * std::numeric_limits<float>::epsilon();
    return ! (std::abs (after - before) <= rounding);
}

/** What to set for the parameter to read back exactly this normalised value. A float parameter keeps its value in
    real units, and for some ranges the way there and back misses by a unit in the last place; a neighbour hits. */
float settingThatReadsBack (const juce::AudioProcessorParameter& parameter, float value)
{
    const auto* floating = dynamic_cast<const juce::AudioParameterFloat*> (&parameter);

    if (floating == nullptr)
        return value;

    const auto readBack = [floating] (float setting)
    { return floating->convertTo0to1 (floating->convertFrom0to1 (setting)); };
    auto below = value, above = value;

    for (int tried = 0; tried < 16; ++tried)
    {
        if (readBack (below) == value)
            return below;

        if (readBack (above) == value)
            return above;

        below = std::nextafter (below, 0.0f);
        above = std::nextafter (above, 1.0f);
    }

    return value;
}
} // namespace

/** One step: travelling it sets each parameter it holds, within a gesture, so that the host records the change. */
class UndoHistory::Step : public juce::UndoableAction
{
public:
    /** The values stand where the step ends: the user has just made them so. */
    Step (UndoHistory& owner, std::vector<Change> stepChanges) : history (owner), changes (std::move (stepChanges)) {}

    bool perform() override
    {
        if (! std::exchange (hasHappened, true))
            for (const auto& change : changes)
                history.replay (*change.parameter, change.after);

        return true;
    }

    bool undo() override
    {
        for (auto change = changes.rbegin(); change != changes.rend(); ++change)
            history.replay (*change->parameter, change->before);

        hasHappened = false;
        return true;
    }

    int getSizeInUnits() override { return 1; }

    juce::UndoableAction* createCoalescedAction (juce::UndoableAction* next) override
    {
        const auto* later = dynamic_cast<const Step*> (next);

        if (later == nullptr)
            return nullptr;

        auto joined = changes;

        for (const auto& change : later->changes)
        {
            const auto same = std::find_if (joined.begin(), joined.end(),
                                            [&] (const auto& c) { return c.parameter == change.parameter; });

            if (same != joined.end())
                same->after = change.after;
            else
                joined.push_back (change);
        }

        return new Step (history, std::move (joined));
    }

private:
    UndoHistory& history;
    const std::vector<Change> changes;
    bool hasHappened = true;
};

UndoHistory::UndoHistory (juce::AudioProcessorValueTreeState& state, const juce::CriticalSection& lockOfTheState)
    : parameters (state.processor.getParameters()),
      stateLock (lockOfTheState),
      openGestures (static_cast<size_t> (parameters.size()), 0)
{
    openStep.reserve (static_cast<size_t> (parameters.size()));
}

void UndoHistory::gestureChanged (int parameterIndex, bool isStarting)
{
    // A host may delete the editor from its own thread under the message manager's lock, in the middle of a drag: a
    // gesture that ends there must count, or the step would stay open for good.
    if (! juce::MessageManager::existsAndIsLockedByCurrentThread()
        || ! juce::isPositiveAndBelow (parameterIndex, parameters.size()))
        return;

    const juce::ScopedLock held (historyLock);

    if (isTravelling)
        return;

    auto& open = openGestures[static_cast<size_t> (parameterIndex)];

    if (isStarting)
    {
        numOpenGestures += open++ == 0 ? 1 : 0;
        cover (parameterIndex);
    }
    else if (open > 0)
    {
        numOpenGestures -= --open == 0 ? 1 : 0;
        closeStepIfDone();
    }
}

void UndoHistory::beginStep()
{
    const juce::ScopedLock held (historyLock);

    if (numHolds++ == 0)
        for (int i = 0; i < parameters.size(); ++i)
            cover (i);
}

void UndoHistory::endStep()
{
    const juce::ScopedLock held (historyLock);

    if (numHolds > 0 && --numHolds == 0)
        closeStepIfDone();
}

int UndoHistory::getRevision() const
{
    const juce::ScopedLock held (historyLock);
    return revision;
}

void UndoHistory::joinNextStepTo (int mark)
{
    const juce::ScopedLock held (historyLock);

    joinableRevision = mark == revision && undoManager.canUndo() ? mark : -1;
}

void UndoHistory::undo() { travel (Direction::back); }
void UndoHistory::redo() { travel (Direction::forward); }

bool UndoHistory::canUndo() const
{
    const juce::ScopedLock held (historyLock);
    return undoManager.canUndo();
}

bool UndoHistory::canRedo() const
{
    const juce::ScopedLock held (historyLock);
    return undoManager.canRedo();
}

void UndoHistory::clear()
{
    const juce::ScopedLock held (historyLock);
    undoManager.clearUndoHistory();
    openStep.clear();
    joinableRevision = -1;
    ++revision;
    coverOpenGestures();
}

void UndoHistory::cover (int parameterIndex)
{
    auto* parameter = parameters.getUnchecked (parameterIndex);

    if (std::none_of (openStep.begin(), openStep.end(), [&] (const auto& c) { return c.parameter == parameter; }))
    {
        const auto now = parameter->getValue();
        openStep.push_back ({ parameter, now, now });
    }
}

void UndoHistory::coverOpenGestures()
{
    for (int i = 0; i < parameters.size(); ++i)
        if (openGestures[static_cast<size_t> (i)] > 0 || numHolds > 0)
            cover (i);
}

void UndoHistory::closeStepIfDone()
{
    if (numOpenGestures == 0 && numHolds == 0)
        record();
}

void UndoHistory::record()
{
    std::vector<Change> changes;

    for (auto change : openStep)
        if (hasMoved (change.before, change.after = change.parameter->getValue()))
            changes.push_back (change);

    openStep.clear();
    const auto joinsLast = std::exchange (joinableRevision, -1) == revision;

    if (changes.empty())
        return;

    if (! joinsLast)
        undoManager.beginNewTransaction();

    undoManager.perform (new Step (*this, std::move (changes)));
    ++revision;
}

void UndoHistory::travel (Direction direction)
{
    const juce::ScopedLock state (stateLock); // So that a host never saves half a step.
    std::vector<Replay> replays;

    {
        const juce::ScopedLock held (historyLock);
        record(); // Whatever a gesture that is still open has done so far.

        if (direction == Direction::back)
            undoManager.undo();
        else
            undoManager.redo();

        ++revision;
        replays = std::exchange (pendingReplays, {});
        isTravelling = true;
    }

    // Without the history's lock, which a parameter's gesture callback takes under the parameter's own.
    for (const auto& replay : replays)
    {
        if (! replay.isInGesture)
            replay.parameter->beginChangeGesture();

        replay.parameter->setValueNotifyingHost (settingThatReadsBack (*replay.parameter, replay.value));

        if (! replay.isInGesture)
            replay.parameter->endChangeGesture();
    }

    const juce::ScopedLock held (historyLock);
    isTravelling = false;
    coverOpenGestures();
}

void UndoHistory::replay (juce::AudioProcessorParameter& parameter, float value)
{
    // A gesture that is still open already tells the host; a second would overlap it.
    const auto isInGesture = openGestures[static_cast<size_t> (parameter.getParameterIndex())] > 0;
    pendingReplays.push_back ({ &parameter, value, isInGesture });
}
} // namespace tsq
