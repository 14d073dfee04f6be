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

    /** For text that the user gives, such as the names of presets and files, which may be in any script: each
        character is drawn in the suite's face where it has it, and otherwise in a face of the system that has. */
    juce::Font forUserText (float height, bool isSemiBold) const;

private:
    juce::Typeface::Ptr medium, semiBold, mediumForUserText, semiBoldForUserText;
};

/** The width of one line of text. */
float textWidth (const juce::Font& font, const juce::String& text);
} // namespace tsq
