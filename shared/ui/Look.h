#pragma once

#include "shared/ui/FontBank.h"
#include "shared/ui/Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tsq
{
/** Component properties that select how the look draws a control. */
namespace style
{
inline constexpr auto icon = "icon";         // Text button: "undo", "redo", "prev" or "next" in place of its text.
inline constexpr auto power = "power";       // Toggle: a round power button.
inline constexpr auto inverted = "inverted"; // Toggle: lit while it is off.
inline constexpr auto fromEnd = "fromEnd";   // Slider: the value arc starts at the end of the travel.
inline constexpr auto userText = "userText"; // Text button: its text is the user's, as a preset's name, in any script.
} // namespace style

/** The suite's look and feel: flat, rounded, in the colours of a theme. */
class Look : public juce::LookAndFeel_V4
{
public:
    /** Editors call this through EditorBase::applyTheme, which also tells their components. */
    void setTheme (const Theme& newTheme);

    /** Closes the open menus that paint with this look, which are those of its own editor, and leaves the menus of
        other editors open. */
    void dismissMenus();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool isHighlighted,
                               bool isDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isHighlighted, bool isDown) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool, int, int, int, int, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;
    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>& area,
                                     const juce::String& name) override;
    void drawCornerResizer (juce::Graphics&, int w, int h, bool isMouseOver, bool isMouseDragging) override;
    juce::Rectangle<int> getTooltipBounds (const juce::String& text, juce::Point<int> mouse,
                                           juce::Rectangle<int> area) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    juce::Font getTextButtonFont (juce::TextButton&, int) override { return fonts->get (15.0f, true); }
    juce::Font getAlertWindowTitleFont() override { return fonts->get (22.0f, true); }
    // Dialogs and menus take names from the user: the one to save a preset under, and the presets.
    juce::Font getAlertWindowMessageFont() override { return fonts->forUserText (16.0f, false); }
    juce::Font getAlertWindowFont() override { return smallFont(); }
    juce::Font getPopupMenuFont() override { return fonts->forUserText (17.0f, false); }
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Font getLabelFont (juce::Label& label) override { return label.getFont(); }

    Theme theme;
    juce::SharedResourcePointer<FontBank> fonts;

    /** The scale of the editor's canvas, at which its tooltip window is drawn too. */
    float canvasScale = 1.0f;

private:
    /** Tooltips, and the labels beside a dialog's fields. */
    juce::Font smallFont() const { return fonts->get (16.0f, false); }
    juce::TextLayout layOutTooltip (const juce::String& text, juce::Colour colour) const;

    void drawPowerToggle (juce::Graphics&, juce::ToggleButton&, bool isLit, bool isHighlighted) const;
    void drawPillToggle (juce::Graphics&, juce::ToggleButton&, bool isLit, bool isHighlighted) const;
};

// For painting code. The component must lie on an editor's canvas, where the look is always the suite's.
const Theme& themeOf (const juce::Component& component);
juce::Font mediumFont (const juce::Component& component, float height);
juce::Font semiBoldFont (const juce::Component& component, float height);
juce::Font fontForUserText (const juce::Component& component, float height, bool isSemiBold);

/** Curved joints and round ends, as all of the suite's lines have them. */
inline juce::PathStrokeType roundStroke (float width)
{
    return { width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}

inline juce::Rectangle<float> circleAround (juce::Point<float> centre, float radius)
{
    return { centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius };
}
} // namespace tsq
