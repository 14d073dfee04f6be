#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tsq
{
/** The two built-in faces of Barlow Condensed. All editors of a plug-in share one bank. */
class FontBank
{
public:
    FontBank();

    juce::Font get (float height, bool isSemiBold, float kerning = 0.0f) const;

private:
    juce::Typeface::Ptr medium, semiBold;
};

/** The width of one line of text. */
float textWidth (const juce::Font& font, const juce::String& text);
} // namespace tsq
