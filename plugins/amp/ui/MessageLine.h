#pragma once

#include "shared/ui/EditorBase.h"

namespace amp
{
/** One line that tells the user what went wrong, and clears itself after five seconds. */
class MessageLine : public juce::Component
{
public:
    MessageLine() { setInterceptsMouseClicks (false, false); }

    /** An empty message clears the line at once. */
    void show (const juce::String& newMessage)
    {
        message = newMessage;
        messageTicks = message.isEmpty() ? 0 : secondsShown * tsq::EditorBase::ticksPerSecond;
        repaint();
    }

    void tick()
    {
        if (messageTicks > 0 && --messageTicks == 0)
            show ({});
    }

    const juce::String& getMessage() const noexcept { return message; }

    void paint (juce::Graphics& g) override
    {
        g.setColour (tsq::themeOf (*this).accent);
        g.setFont (tsq::semiBoldFont (*this, 16.0f));
        g.drawFittedText (message, getLocalBounds(), juce::Justification::centred, 1);
    }

private:
    static constexpr int secondsShown = 5;

    juce::String message;
    int messageTicks = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessageLine)
};
} // namespace amp
