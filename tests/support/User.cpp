/*
 * Acts on an editor as a user would, and observes what follows. Pointer calls a component's mouse
 * callbacks directly with events stamped by a clock of its own, so gestures need neither a real
 * mouse nor real time. Menus are different: they are reached through accessibility handlers and
 * need the message loop to close. The watchers at the end count parameter gestures and collect
 * repainted areas while the other helpers act.
 */
#include "tests/support/User.h"

namespace test
{
namespace
{
juce::int64 clockMs = 0; // The time of events, a millisecond apart: a slider ignores a wheel event as old as the last.

/** JUCE's menu classes are private; their items can be reached the way a screen reader reaches them.
    A menu hides as it closes, and goes with its callback a moment later. */
std::vector<juce::AccessibilityHandler*> menuItemHandlers (bool onlyShown = false)
{
    std::vector<juce::AccessibilityHandler*> items;
    auto& desktop = juce::Desktop::getInstance();

    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* window = desktop.getComponent (i);
            window->getName() == "menu" && (window->isVisible() || ! onlyShown))
            for (auto* child : window->getChildren())
                if (auto* handler = child->getAccessibilityHandler();
                    handler != nullptr && handler->getTitle().isNotEmpty())
                    items.push_back (handler);

    return items;
}
/** Paints as the framework does, and keeps the face of every font that it is given. */
class FontRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    using LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

    // Notes the face and then passes the font on; without the base call, text would be drawn in
    // the font set before.
    void setFont (const juce::Font& font) override
    {
        faces.addIfNotAlreadyThere (font.getTypefaceName() + " " + font.getTypefaceStyle());
        LowLevelGraphicsSoftwareRenderer::setFont (font);
    }

    juce::StringArray faces;
};
} // namespace

std::unique_ptr<tsq::EditorBase> openEditor (Host& host)
{
    // The caller owns the editor and must destroy it before the host, whose processor it refers
    // to. The cast to a reference throws for an editor of another class instead of yielding null.
    std::unique_ptr<tsq::EditorBase> editor (&dynamic_cast<tsq::EditorBase&> (*host.base().createEditor()));
    editor->setVisible (true);
    return editor;
}

void playWhileTicking (Host& host, tsq::EditorBase& editor, const Audio& input)
{
    // The audio between two ticks. At 48 kHz, 60 ticks a second would make 800 samples, which
    // play() splits into six blocks of 128 and one of 32. Calling timerCallback() directly keeps
    // picture and sound in step however fast the test runs.
    const auto perTick = samplesIn (1.0 / tsq::EditorBase::ticksPerSecond, host.getSetup().rate);

    for (int start = 0; start < input.getNumSamples(); start += perTick)
    {
        host.play (slice (input, start, std::min (perTick, input.getNumSamples() - start)));
        editor.timerCallback();
    }
}

juce::Image pictureOf (juce::Component& component, float scale)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

juce::StringArray facesIn (juce::Component& component)
{
    // Only the font calls matter, and the image is thrown away. It is at least one pixel each way
    // because an image without area is not valid.
    FontRecorder recorder (
        juce::Image (juce::Image::ARGB, std::max (1, component.getWidth()), std::max (1, component.getHeight()), true));
    juce::Graphics g (recorder);
    component.paintEntireComponent (g, false);
    return recorder.faces;
}

bool samePicture (const juce::Image& a, const juce::Image& b)
{
    // Must come first: the loop below uses the first picture's size to read both.
    if (a.getBounds() != b.getBounds())
        return false;

    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);

    // Compares colours and not raw memory, since rows may have padding and the pixel formats may
    // differ.
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            if (first.getPixelColour (x, y) != second.getPixelColour (x, y))
                return false;

    return true;
}

juce::MouseEvent Pointer::event (int numClicks) const
{
    using Source = juce::MouseInputSource;

    // Serves as both event time and press time, so a press appears to last no time. The final
    // argument below marks the event as dragged once the pointer has left the place of the press.
    const juce::Time now (++clockMs);

    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, modifiers, Source::defaultPressure,
                             Source::defaultOrientation, Source::defaultRotation, Source::defaultTiltX,
                             Source::defaultTiltY, &target, &target, now, pressedAt, now, numClicks, at != pressedAt);
}

Pointer& Pointer::moveTo (Point position)
{
    // Moving both points together makes this a plain move. dragTo() changes only the first, so the
    // drag distance counts from the press.
    at = pressedAt = position;
    target.mouseMove (event());
    return *this;
}

Pointer& Pointer::press (Point position, juce::ModifierKeys keys)
{
    // The pointer arrives before the button goes down, so hover code has run, and the new keys
    // count only from the press on.
    moveTo (position);
    modifiers = keys;
    target.mouseDown (event());
    return *this;
}

Pointer& Pointer::dragTo (Point position)
{
    at = position;
    target.mouseDrag (event());
    return *this;
}

Pointer& Pointer::release()
{
    // The event still carries the modifiers of the press; they are cleared afterwards so that
    // later moves have none.
    target.mouseUp (event());
    modifiers = {};
    return *this;
}

Pointer& Pointer::doubleClick (Point position)
{
    // The double-click callback comes after the second release, the order in which JUCE sends it.
    click (position).click (position);
    target.mouseDoubleClick (event (2));
    return *this;
}

Pointer& Pointer::wheel (Point position, float deltaY)
{
    at = position;
    // Vertical movement only, marked as neither reversed, smooth nor inertial.
    target.mouseWheelMove (event(), { 0.0f, deltaY, false, false, false });
    return *this;
}

Pointer& Pointer::pause (int milliseconds)
{
    // Only the stamp of the next event changes. Nothing sleeps, and no timer fires.
    clockMs += milliseconds;
    return *this;
}

Pointer& Pointer::leave()
{
    target.mouseExit (event());
    return *this;
}

void click (juce::Button& button)
{
    if (! button.isEnabled())
        return;

    // A toggle's callbacks have run by the time this returns. For other buttons only onClick is
    // called, from a copy, so a handler that replaces or destroys the original does not pull it
    // away while running.
    if (button.getClickingTogglesState())
        button.setToggleState (! button.getToggleState(), juce::sendNotificationSync);
    else if (const auto onClick = button.onClick)
        onClick();
}

void typeInto (tsq::Knob& knob, const juce::String& text)
{
    knob.valueLabel.showEditor();
    // Set without a notification; closing the editor with false, which means "do not discard", is
    // what commits the text.
    knob.valueLabel.getCurrentTextEditor()->setText (text, false);
    knob.valueLabel.hideEditor (false);
}

juce::TooltipWindow& showTooltip (tsq::EditorBase& editor, juce::SettableTooltipClient& control)
{
    auto& window = find<juce::TooltipWindow> (editor);
    auto& component = dynamic_cast<juce::Component&> (control);
    // Shown at once at the control's centre in screen coordinates, without waiting for the hover
    // delay.
    window.displayTip (component.localPointToGlobal (component.getLocalBounds().getCentre()), control.getTooltip());
    return window;
}

juce::StringArray openMenuItems()
{
    juce::StringArray texts;

    for (const auto* item : menuItemHandlers (true))
        texts.add (item->getTitle());

    return texts;
}

juce::Component& openMenuItem (const juce::String& text)
{
    for (auto* item : menuItemHandlers (true))
        if (item->getTitle() == text)
            return item->getComponent();

    throw std::invalid_argument ("No such item: " + text.toStdString());
}

void chooseFromMenu (const juce::String& text)
{
    for (auto* item : menuItemHandlers())
    {
        if (item->getTitle() == text)
        {
            // A copy, which outlives the item if an action closes the menu.
            const auto actions = item->getActions();
            // An item with a submenu opens it and the function returns, so a second call can
            // choose from it. Any other item is pressed, and the message loop then runs until the
            // menu windows are gone, by which time the callback has run.
            const auto opensSubmenu = actions.invoke (juce::AccessibilityActionType::showMenu);

            if (! opensSubmenu && actions.invoke (juce::AccessibilityActionType::press))
                std::ignore = eventually ([] { return menuItemHandlers().empty(); });

            // Pressing may have deleted the handlers in this list, so the loop must not go on.
            return;
        }
    }

    throw std::invalid_argument ("No open menu has the item " + text.toStdString());
}

void GestureWatcher::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    ++numBegun;
    // Counts a second begin while the gesture is open, as the end below counts one that was not
    // open. Begin, begin, end, end on one parameter makes two mismatches.
    numMismatched += open.insert (index).second ? 0 : 1;
}

void GestureWatcher::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    numMismatched += open.erase (index) == 1 ? 0 : 1;
}

void GestureWatcher::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float)
{
    // Host::set() opens no gesture, so the changes it makes count here too.
    numChangesOutside += open.contains (index) ? 0 : 1;
}

/** Caches nothing: a cached image is simply the one object that a component tells of every repaint. */
struct RepaintWatcher::Recorder : juce::CachedComponentImage
{
    explicit Recorder (RepaintWatcher& watcher) : owner (watcher) {}

    void paint (juce::Graphics& g) override { owner.component.paintEntireComponent (g, false); }
    bool invalidateAll() override { return invalidate (owner.component.getLocalBounds()); }
    void releaseResources() override {}

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        owner.dirty.add (area);
        // True lets the repaint carry on to the parent and the window as usual.
        return true;
    }

    RepaintWatcher& owner;
};

RepaintWatcher::RepaintWatcher (juce::Component& watched) : component (watched)
{
    // The component takes ownership of the recorder. Installing it triggers a repaint of the whole
    // component, which is why the list is cleared afterwards.
    component.setCachedComponentImage (new Recorder (*this));
    dirty.clear();
}
} // namespace test
