/*
 * Shows a message for a limited number of ticks. show starts the countdown, tick runs it down and
 * calls show again with an empty text, and paint draws nothing while the text is empty.
 */
#include "shared/ui/MessageLine.h"

#include "shared/ui/EditorBase.h"

namespace tsq
{
MessageLine::MessageLine (Ground groundToDraw) : ground (groundToDraw) { setInterceptsMouseClicks (false, false); }

void MessageLine::show (const juce::String& newMessage)
{
    message = newMessage;
    // A new message restarts the full time. Zero means that no countdown is running.
    messageTicks = message.isEmpty() ? 0 : secondsShown * EditorBase::ticksPerSecond;
    repaint();
}

void MessageLine::tick()
{
    if (messageTicks > 0 && --messageTicks == 0)
        show ({});
}

int MessageLine::widthOfMessage() const
{
    const auto padding = ground == Ground::own ? 2.0f * groundPadding : 0.0f;
    // With its own ground, a text 100.2 wide gives 125 after rounding up.
    return static_cast<int> (std::ceil (textWidth (font(), message) + padding));
}

void MessageLine::paint (juce::Graphics& g)
{
    if (message.isEmpty())
        return;

    auto area = getLocalBounds();

    if (ground == Ground::own)
    {
        // A message wider than the line gets the full width, and its text is then fitted into
        // that.
        area = area.withSizeKeepingCentre (std::min (widthOfMessage(), getWidth()), getHeight());
        const auto box = area.toFloat().reduced (0.5f);

        // As a tooltip's, which also lies over the controls.
        g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
        g.fillRoundedRectangle (box, groundCorner);
        g.setColour (findColour (juce::TooltipWindow::outlineColourId));
        g.drawRoundedRectangle (box, groundCorner, 1.0f);
        area = area.reduced (static_cast<int> (groundPadding), 0);
    }

    g.setColour (themeOf (*this).accent);
    g.setFont (font());
    g.drawFittedText (message, area, juce::Justification::centred, 1);
}
} // namespace tsq
