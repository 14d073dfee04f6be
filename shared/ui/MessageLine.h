#pragma once

#include "shared/ui/Look.h"

namespace tsq
{
/** One line that tells the user what went wrong, and clears itself after five seconds of ticks. A line that lies over
    other controls draws a ground of its own around the message. Clicks pass through it. */
class MessageLine : public juce::Component
{
public:
    enum class Ground
    {
        none,
        own
    };

    explicit MessageLine (Ground groundToDraw = Ground::none);

    /** An empty message clears the line at once. */
    void show (const juce::String& newMessage);
    void tick();

    const juce::String& getMessage() const noexcept { return message; }

    /** The width that the message takes on the line, its ground included. */
    int widthOfMessage() const;

    void paint (juce::Graphics& g) override;

private:
    static constexpr int secondsShown = 5;
    static constexpr float fontHeight = 16.0f, groundPadding = 12.0f, groundCorner = 5.0f;

    // Reasons for failures may come from the system, in the user's language and any script.
    juce::Font font() const { return fontForUserText (*this, fontHeight, true); }

    const Ground ground;
    juce::String message;
    int messageTicks = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessageLine)
};
} // namespace tsq
