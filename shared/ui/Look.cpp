/*
 * Paints buttons, toggles, combo boxes, menu headers, tooltips and the resize corner in the
 * colours of one theme, and supplies the fonts for them. setTheme stores the theme and copies it
 * into JUCE's colour IDs, so stock drawing code and the methods here work from the same colours;
 * it has to run before anything is painted. The draw methods take their state from the control and
 * its variants from the control's properties. The free functions at the top let a component's own
 * painting code reach the same theme and fonts through its look.
 */
#include "shared/ui/Look.h"

namespace tsq
{
namespace
{
constexpr float controlInset = 0.75f; // Keeps an outline's anti-aliasing inside the component.
constexpr float controlCorner = 5.0f;
constexpr float tooltipMaxWidth = 400.0f; // Longer tips wrap, into lines of balanced lengths.
constexpr int tooltipPaddingX = 8, tooltipPaddingY = 4;

// JUCE searches up the parents for a look and falls back to its default one, so a component must
// already be on the canvas when this is called. The assertion exists in debug builds only; in a
// release build the cast is unchecked.
const Look& lookOf (const juce::Component& component)
{
    jassert (dynamic_cast<const Look*> (&component.getLookAndFeel()) != nullptr);
    return static_cast<const Look&> (component.getLookAndFeel());
}

// The inset applies on each side: a control of 100 by 30 gets a body of 98.5 by 28.5.
juce::Rectangle<float> bodyOf (const juce::Component& control)
{
    return control.getLocalBounds().toFloat().reduced (controlInset);
}

// Drawn around the origin, in pixels, so that iconAt can mirror it in place before moving it. Its
// size does not follow the button's.
juce::Path chevronPointingLeft()
{
    juce::Path path;
    path.startNewSubPath (2.5f, -5.0f);
    path.lineTo (-2.5f, 0.0f);
    path.lineTo (2.5f, 5.0f);
    return path;
}

// The first three points are the arrowhead; the second sub-path is the shaft, which bends round to
// the right and comes back underneath.
juce::Path arrowTurningLeft()
{
    juce::Path path;
    path.startNewSubPath (-1.5f, -7.0f);
    path.lineTo (-5.5f, -3.0f);
    path.lineTo (-1.5f, 1.0f);
    path.startNewSubPath (-5.0f, -3.0f);
    path.lineTo (1.5f, -3.0f);
    path.cubicTo (7.0f, -3.0f, 7.0f, 5.5f, 1.5f, 5.5f);
    path.lineTo (-2.0f, 5.5f);
    return path;
}

juce::Path iconAt (juce::Point<float> centre, const juce::String& name)
{
    // Two shapes serve four icons: "next" is "prev" flipped left to right, and "redo" is "undo"
    // flipped. Any other name draws as "redo".
    auto path = name == "prev" || name == "next" ? chevronPointingLeft() : arrowTurningLeft();
    const auto mirror = name == "prev" || name == "undo" ? 1.0f : -1.0f;
    // Mirroring must come before the move, as it flips about x = 0. With the centre at x = 20, the
    // tip of "next" goes from -2.5 to 2.5 and then to 22.5; in the other order it would land left
    // of zero.
    path.applyTransform (juce::AffineTransform::scale (mirror, 1.0f).translated (centre));
    return path;
}
} // namespace

// The reference is to the look's own member, so it shows the new colours after setTheme, and it
// must not outlive the look.
const Theme& themeOf (const juce::Component& component) { return lookOf (component).theme; }

juce::Font mediumFont (const juce::Component& component, float height)
{
    return lookOf (component).fonts->get (height, false);
}

juce::Font semiBoldFont (const juce::Component& component, float height)
{
    return lookOf (component).fonts->get (height, true);
}

juce::Font fontForUserText (const juce::Component& component, float height, bool isSemiBold)
{
    return lookOf (component).fonts->forUserText (height, isSemiBold);
}

void Look::setTheme (const Theme& newTheme)
{
    theme = newTheme;
    // The stored theme differs from the one passed in: dim text moves 35% of the way to the full
    // text colour, so a channel of 100 against 200 becomes about 135. Passing the look's own theme
    // back in would brighten it once more.
    theme.textDim = theme.textDim.interpolatedWith (theme.text, 0.35f);

    // Shared by menus, dialogs and tooltips. The alpha is forced to 1 so that nothing behind them
    // shows through, whatever alpha the theme's colours carry.
    const auto ground = theme.bgBottom.interpolatedWith (theme.panel, 0.6f).withAlpha (1.0f);

    // Stock widgets know nothing of Theme and read these IDs, as do the methods here that call
    // findColour. A colour set on a component itself takes precedence over this table, which is
    // how a single toggle or dial can have an accent of its own.
    const std::pair<int, juce::Colour> stockColours[] {
        { juce::PopupMenu::backgroundColourId, ground },
        { juce::PopupMenu::textColourId, theme.text },
        { juce::PopupMenu::headerTextColourId, theme.textDim },
        { juce::PopupMenu::highlightedBackgroundColourId, theme.accent },
        { juce::PopupMenu::highlightedTextColourId, theme.accent.contrasting (0.9f) },
        { juce::ComboBox::textColourId, theme.text },
        { juce::ToggleButton::tickColourId, theme.accent },
        { juce::Slider::rotarySliderFillColourId, theme.accent },
        { juce::Label::textColourId, theme.text },
        { juce::Label::textWhenEditingColourId, theme.text },
        { juce::Label::backgroundWhenEditingColourId, theme.bgBottom },
        { juce::Label::outlineWhenEditingColourId, theme.accent },
        { juce::TextEditor::textColourId, theme.text },
        { juce::TextEditor::backgroundColourId, theme.bgBottom },
        { juce::TextEditor::highlightColourId, theme.accent.withAlpha (0.4f) },
        { juce::TextEditor::highlightedTextColourId, theme.text },
        { juce::TextEditor::outlineColourId, theme.outline },
        { juce::TextEditor::focusedOutlineColourId, theme.accent },
        { juce::CaretComponent::caretColourId, theme.accent },
        { juce::AlertWindow::backgroundColourId, ground },
        { juce::AlertWindow::textColourId, theme.text },
        { juce::AlertWindow::outlineColourId, theme.outline },
        { juce::TextButton::textColourOffId, theme.text },
        { juce::TextButton::textColourOnId, theme.text },
        { juce::TooltipWindow::backgroundColourId, ground },
        { juce::TooltipWindow::textColourId, theme.text },
        { juce::TooltipWindow::outlineColourId, theme.outline },
    };

    // Setting an ID again replaces its colour, so a second theme leaves nothing of the first in
    // these entries. It repaints nothing by itself.
    for (const auto& [id, colour] : stockColours)
        setColour (id, colour);
}

void Look::dismissMenus()
{
    // An open menu is modal, and its submenus close with it. Escape closes it through its own window, as a user
    // would, where the framework's call for this would close every menu in the process.
    std::vector<juce::Component::SafePointer<juce::Component>> menus;

    // "menu" is the name JUCE gives its popup windows. The modal list is shared by the whole
    // process, so the comparison of looks is what picks out this editor's menus.
    for (int i = juce::Component::getNumCurrentlyModalComponents(); --i >= 0;)
        if (auto* window = juce::Component::getCurrentlyModalComponent (i);
            window->getName() == "menu" && &window->getLookAndFeel() == this)
            menus.emplace_back (window);

    // Closing happens in a second pass because it changes the modal list that the first one walks.
    // A menu may also be deleted when an earlier one closes; its SafePointer is then null and it
    // is skipped.
    for (auto& menu : menus)
        if (menu != nullptr)
            menu->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
}

void Look::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool isHighlighted,
                                 bool isDown)
{
    // Pressed wins over highlighted. A disabled button ignores both and stays at 0.2. The colour
    // JUCE passes in is unused, so a button's own background colour has no effect.
    const auto alphaWhenEnabled = isDown ? 1.0f : isHighlighted ? 0.8f : 0.4f;
    g.setColour (theme.outline.withMultipliedAlpha (button.isEnabled() ? alphaWhenEnabled : 0.2f));
    g.fillRoundedRectangle (bodyOf (button), controlCorner);
}

void Look::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    g.setColour (button.isEnabled() ? theme.text : theme.textDim.withMultipliedAlpha (0.5f));

    // A property that was never set reads as an empty string, so plain buttons fall through to
    // their text. An icon is stroked in the colour chosen above and dims with the button like text
    // does.
    if (const auto icon = button.getProperties()[style::icon].toString(); icon.isNotEmpty())
    {
        g.strokePath (iconAt (bodyOf (button).getCentre(), icon), roundStroke (1.8f));
        return;
    }

    // An unset property converts to false, which selects the built-in face.
    g.setFont (button.getProperties()[style::userText] ? fonts->forUserText (15.5f, true) : fonts->get (15.5f, true));
    g.drawFittedText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, 1);
}

void Look::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isHighlighted, bool)
{
    // Acts as an exclusive or: an ordinary toggle is lit while on, an inverted one while off. An
    // unset property counts as false.
    const auto isLit = button.getToggleState() != static_cast<bool> (button.getProperties()[style::inverted]);

    // Here the presence of the property decides, not its value: a button with power set to false
    // is still drawn round.
    if (button.getProperties().contains (style::power))
        drawPowerToggle (g, button, isLit, isHighlighted);
    else
        drawPillToggle (g, button, isLit, isHighlighted);
}

void Look::drawPowerToggle (juce::Graphics& g, juce::ToggleButton& button, bool isLit, bool isHighlighted) const
{
    // Half of the opening at the top of the ring, about 37 degrees to either side of twelve
    // o'clock.
    constexpr float halfGapRadians = 0.65f;

    const auto body = bodyOf (button);
    const auto centre = body.getCentre();
    const auto radius = std::min (body.getWidth(), body.getHeight()) / 2.0f;
    const auto litColour = button.findColour (juce::ToggleButton::tickColourId);

    g.setColour (isLit ? litColour.withAlpha (isHighlighted ? 0.28f : 0.18f)
                       : theme.outline.withMultipliedAlpha (isHighlighted ? 1.0f : 0.6f));
    g.fillEllipse (circleAround (centre, radius));

    juce::Path symbol;
    // Angles run clockwise from the top, so the arc goes the long way round from 0.65 to about
    // 5.63 and leaves the gap for the stem. With a radius of 20, the ring has a radius of 9.2 and
    // the stem runs from 12.4 to 1.6 above the centre, out through the gap.
    symbol.addCentredArc (centre.x, centre.y + 0.5f, 0.46f * radius, 0.46f * radius, 0.0f, halfGapRadians,
                          juce::MathConstants<float>::twoPi - halfGapRadians, true);
    symbol.startNewSubPath (centre.x, centre.y - 0.62f * radius);
    symbol.lineTo (centre.x, centre.y - 0.08f * radius);

    g.setColour (isLit ? litColour : theme.textDim);
    g.strokePath (symbol, roundStroke (2.0f));
}

void Look::drawPillToggle (juce::Graphics& g, juce::ToggleButton& button, bool isLit, bool isHighlighted) const
{
    const auto body = bodyOf (button);
    // Low pills get a smaller corner: a body 10 high has 3, and from about 17 upwards it stays at
    // 5.
    const auto corner = std::min (0.3f * body.getHeight(), controlCorner);
    const auto litColour = button.findColour (juce::ToggleButton::tickColourId);
    // Dims by multiplying, so the alphas chosen below keep their proportions when the button is
    // disabled.
    const auto use = [&] (juce::Colour c) { g.setColour (c.withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.4f)); };

    use (isLit ? litColour.withAlpha (0.16f) : theme.outline.withMultipliedAlpha (isHighlighted ? 0.8f : 0.35f));
    g.fillRoundedRectangle (body, corner);
    use (isLit ? litColour : theme.outline);
    g.drawRoundedRectangle (body, corner, 1.0f);

    // Used up from the left, so the order of the removals is the layout: an inset of 8, the LED, a
    // gap of 6, then the text in what remains.
    auto content = body.reduced (8.0f, 0.0f);
    const auto ledSize = std::min (0.32f * body.getHeight(), 7.0f);
    const auto led = content.removeFromLeft (ledSize).withSizeKeepingCentre (ledSize, ledSize);

    if (isLit)
    {
        g.setColour (litColour.withAlpha (0.25f));
        g.fillEllipse (led.expanded (2.5f));
    }

    use (isLit ? litColour : theme.textDim.withMultipliedAlpha (0.55f));
    g.fillEllipse (led);

    content.removeFromLeft (6.0f);
    use (isLit ? theme.text : theme.textDim);
    g.setFont (fonts->get (std::min (0.63f * body.getHeight(), 17.0f), true));
    // The text may be squeezed to 85% of its width before it is cut short.
    g.drawFittedText (button.getButtonText(), content.toNearestInt(), juce::Justification::centredLeft, 1, 0.85f);
}

void Look::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    // The argument includes child components: the box's label covers most of it and would
    // otherwise end the highlight.
    g.setColour (theme.outline.withMultipliedAlpha (box.isMouseOver (true) ? 0.8f : 0.4f));
    g.fillRoundedRectangle (bodyOf (box), controlCorner);
    g.setColour (theme.outline);
    g.drawRoundedRectangle (bodyOf (box), controlCorner, 1.0f);

    // The arrow reaches 4 to either side of this point, so it takes up the strip from 17 to 9
    // pixels before the right edge. positionComboBoxText keeps the label clear of it.
    const auto x = static_cast<float> (width) - 13.0f, y = static_cast<float> (height) / 2.0f;

    juce::Path arrow;
    arrow.startNewSubPath (x - 4.0f, y - 2.0f);
    arrow.lineTo (x, y + 2.0f);
    arrow.lineTo (x + 4.0f, y - 2.0f);

    g.setColour (theme.textDim);
    g.strokePath (arrow, roundStroke (1.6f));
}

juce::Font Look::getComboBoxFont (juce::ComboBox& box)
{
    return fonts->get (std::min (16.0f, 0.62f * static_cast<float> (box.getHeight())), true);
}

void Look::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Starts at 6 and ends 20 before the right edge. In a box 100 wide the text has 6 to 80 and
    // the arrow 83 to 91; change the two together.
    label.setBounds (6, 0, box.getWidth() - 26, box.getHeight());
    label.setFont (getComboBoxFont (box));
}

void Look::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area, const juce::String& name)
{
    // The stock version boldens the menu's font, and so swaps a built-in face for the system's.
    g.setFont (fonts->get (getPopupMenuFont().getHeight(), true));
    g.setColour (findColour (juce::PopupMenu::headerTextColourId));
    // Trimming a fifth off the bottom lifts the header from the item beneath it: by 5 in an area
    // 25 high.
    g.drawFittedText (name, area.withTrimmedLeft (12).withTrimmedBottom (area.getHeight() / 5),
                      juce::Justification::bottomLeft, 1);
}

// Shared by measuring and drawing, so both wrap at the same places. The colour does not affect the
// size, which is why getTooltipBounds can pass an empty one.
juce::TextLayout Look::layOutTooltip (const juce::String& text, juce::Colour colour) const
{
    juce::AttributedString string;
    string.setJustification (juce::Justification::centred);
    string.append (text, smallFont(), colour);

    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (string, tooltipMaxWidth);
    return layout;
}

juce::Rectangle<int> Look::getTooltipBounds (const juce::String& text, juce::Point<int> mouse,
                                             juce::Rectangle<int> area)
{
    // Measured in the face that drawTooltip uses, or the text would not fit its box.
    const auto layout = layOutTooltip (text, {});
    // Rounded up so that a fraction of a pixel is not lost: a layout 120.3 wide gives 121 + 16 =
    // 137.
    const auto width = static_cast<int> (std::ceil (layout.getWidth())) + 2 * tooltipPaddingX;
    const auto height = static_cast<int> (std::ceil (layout.getHeight())) + 2 * tooltipPaddingY;

    // The window is scaled as the canvas is, so it is placed in the canvas's units.
    const auto toCanvas = juce::AffineTransform::scale (1.0f / canvasScale);
    // At a canvas scale of 2, a pointer at (600, 400) becomes (300, 200). The scale must not be
    // zero.
    mouse = mouse.toFloat().transformedBy (toCanvas).roundToInt();
    area = area.toFloat().transformedBy (toCanvas).toNearestInt();

    // Beside the pointer, on the side towards the middle of the area.
    const auto x = mouse.x > area.getCentreX() ? mouse.x - width - 12 : mouse.x + 24;
    const auto y = mouse.y > area.getCentreY() ? mouse.y - height - 6 : mouse.y + 6;
    // Moves a tip that would cross an edge back inside, and shrinks one that is larger than the
    // area.
    return juce::Rectangle (x, y, width, height).constrainedWithin (area);
}

void Look::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto bounds = juce::Rectangle (width, height).toFloat();

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds, controlCorner);
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRoundedRectangle (bounds.reduced (0.5f), controlCorner, 1.0f);

    // The padding is not subtracted here: the layout is centred in bounds that getTooltipBounds
    // made larger by it, which leaves it on all sides.
    layOutTooltip (text, findColour (juce::TooltipWindow::textColourId)).draw (g, bounds);
}

void Look::drawCornerResizer (juce::Graphics& g, int w, int h, bool isMouseOver, bool)
{
    const auto width = static_cast<float> (w), height = static_cast<float> (h);
    g.setColour (theme.textDim.withAlpha (isMouseOver ? 1.0f : 0.75f));

    // Three parallel diagonals, shorter towards the corner. In a square of 20 the longest runs
    // from (3, 17) to (17, 3).
    for (const auto along : { 0.15f, 0.42f, 0.69f })
        g.drawLine (along * width, height - 3.0f, width - 3.0f, along * height, 1.6f);
}
} // namespace tsq
