#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tsq
{
class UndoHistory;

/** One edit by the user, such as a drag: one undo step, and one touch for the host's automation. It ends when it is
    destroyed at the latest, so a view that holds one may be closed at any moment. Values are in real units. */
class Gesture
{
public:
    Gesture() = default;
    ~Gesture() { end(); }

    /** Ends what was open, then opens the gesture on these parameters. */
    void begin (std::initializer_list<juce::RangedAudioParameter*> parameters);
    void end();

    bool isOpen() const noexcept { return ! held.isEmpty(); }

    /** Writes within this gesture if it holds the parameter, and as a gesture of its own if not. */
    void set (juce::RangedAudioParameter& parameter, float value) const;

private:
    juce::Array<juce::RangedAudioParameter*> held;

    JUCE_DECLARE_NON_COPYABLE (Gesture)
};

/** Makes the turns of the wheel on one control that follow each other closely one undo step, while each stays a
    gesture of its own for the host, as JUCE's slider sends them. A view with several things to turn, such as the
    points of a graph, names the one that each turn is on: a turn on another one starts a step of its own. */
class WheelBurst
{
public:
    /** Without the suite's processor, each turn is a step of its own. */
    explicit WheelBurst (juce::AudioProcessor& processor);

    /** Makes the change that a wheel event asks for, on the target of that number. */
    void turn (const juce::MouseEvent& event, const std::function<void()>& change, int target = 0);

    static constexpr int maxPauseMs = 500;

private:
    UndoHistory* const history;
    juce::Time lastTurn;
    int lastTarget = 0;
    int mark = -1; // The history's revision after this control's latest step.

    JUCE_DECLARE_NON_COPYABLE (WheelBurst)
};

/** A complete gesture, as for a click or a menu choice. */
void setAsGesture (juce::RangedAudioParameter& parameter, float value);
void resetAsGesture (juce::RangedAudioParameter& parameter);

/** The present value. Unlike the tree's raw value, it is already up to date inside an attachment's callback. */
inline float valueOf (const juce::RangedAudioParameter& parameter)
{
    return parameter.convertFrom0to1 (parameter.getValue());
}
} // namespace tsq
