/*
 * Brackets parameter writes with the begin and end calls that a host expects around a touch, and
 * merges close wheel turns into one undo step. Gesture remembers which parameters it has opened,
 * and set looks there to choose between a bare write and a complete gesture. WheelBurst compares
 * the history's revision before and after a change to learn whether the change made a step.
 */
#include "shared/ui/Gesture.h"

#include "shared/processor/TessaroProcessor.h"

namespace tsq
{
namespace
{
void setNormalisedAsGesture (juce::RangedAudioParameter& parameter, float normalised)
{
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (normalised);
    parameter.endChangeGesture();
}

UndoHistory* historyOf (juce::AudioProcessor& processor)
{
    auto* suites = dynamic_cast<TessaroProcessor*> (&processor);
    return suites != nullptr ? &suites->history : nullptr;
}
} // namespace

void Gesture::begin (std::initializer_list<juce::RangedAudioParameter*> parameters)
{
    end();

    // A parameter listed twice is opened once, so that end closes it once.
    for (auto* parameter : parameters)
        if (held.addIfNotAlreadyThere (parameter))
            parameter->beginChangeGesture();
}

void Gesture::end()
{
    // The list is emptied before the first call, so a callback that reaches end again finds
    // nothing to close twice.
    for (auto* parameter : std::exchange (held, {}))
        parameter->endChangeGesture();
}

void Gesture::set (juce::RangedAudioParameter& parameter, float value) const
{
    if (held.contains (&parameter))
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
    else
        setAsGesture (parameter, value);
}

WheelBurst::WheelBurst (juce::AudioProcessor& processor) : history (historyOf (processor)) {}

void WheelBurst::turn (const juce::MouseEvent& event, const std::function<void()>& change, int target)
{
    if (history == nullptr)
    {
        change();
        return;
    }

    // Time and target are stored on every turn, even one that changes nothing. Pauses are measured
    // from the turn before: turns at 0, 400 and 800 ms on one target form one burst.
    const auto sameTarget = std::exchange (lastTarget, target) == target;
    const auto soon =
        event.eventTime - std::exchange (lastTurn, event.eventTime) <= juce::RelativeTime::milliseconds (maxPauseMs);
    const auto continues = sameTarget && soon;
    const auto before = history->getRevision();

    history->joinNextStepTo (continues ? mark : -1);
    change();
    history->joinNextStepTo (-1); // A turn that changed nothing must not leave the way open to another control.

    // A turn without effect, as at the end of a range, keeps the mark while the burst goes on, so
    // the next turn can still join the same step.
    if (const auto after = history->getRevision(); after != before)
        mark = after;
    else if (! continues)
        mark = -1;
}

void setAsGesture (juce::RangedAudioParameter& parameter, float value)
{
    setNormalisedAsGesture (parameter, parameter.convertTo0to1 (value));
}

void resetAsGesture (juce::RangedAudioParameter& parameter)
{
    setNormalisedAsGesture (parameter, parameter.getDefaultValue());
}
} // namespace tsq
