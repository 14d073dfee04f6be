#pragma once

#include "shared/ui/EditorBase.h"
#include "tests/support/Rig.h"
#include "tests/support/Sandbox.h"

/** Stands in for the person at an editor. */
namespace test
{
/** Visible, though not on the desktop. Declare it after its host, so that it closes first. */
std::unique_ptr<tsq::EditorBase> openEditor (Host& host);

/** Plays the signal with an editor tick after every thirtieth of a second. */
void playWhileTicking (Host& host, tsq::EditorBase& editor, const Audio& input);

juce::Image pictureOf (juce::Component& component, float scale = 1.0f);
bool samePicture (const juce::Image& a, const juce::Image& b);

/** The faces, as family and style, of the fonts that a component and its children paint in. */
juce::StringArray facesIn (juce::Component& component);

/** All descendants of this type, hidden ones too, in the order they were added. */
template <typename Type>
std::vector<Type*> findAll (juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        for (auto* match : findAll<Type> (*child))
            found.push_back (match);
    }

    return found;
}

/** The first descendant of this type, and component ID if one is given; throws if there is none.
    Knobs, toggles and tabs have their parameter's ID. */
template <typename Type>
Type& find (juce::Component& parent, const juce::String& id = {})
{
    for (auto* candidate : findAll<Type> (parent))
        if (id.isEmpty() || candidate->getComponentID() == id)
            return *candidate;

    throw std::invalid_argument ("No such component: " + id.toStdString());
}

/** Sends a component the events of a mouse, at positions in its own coordinates. */
class Pointer
{
public:
    using Point = juce::Point<float>;

    explicit Pointer (juce::Component& component) : target (component) {}

    Pointer& moveTo (Point position);
    Pointer& press (Point position, juce::ModifierKeys keys = juce::ModifierKeys::leftButtonModifier);
    Pointer& dragTo (Point position);
    Pointer& release();
    Pointer& click (Point position) { return press (position).release(); }
    Pointer& drag (Point from, Point to) { return press (from).dragTo ((from + to) / 2.0f).dragTo (to).release(); }
    Pointer& doubleClick (Point position);
    Pointer& wheel (Point position, float deltaY);
    Pointer& pause (int milliseconds); // Between the times of two events; no time passes.
    Pointer& leave();

private:
    juce::MouseEvent event (int numClicks = 1) const;

    juce::Component& target;
    Point at, pressedAt;
    juce::ModifierKeys modifiers;
};

/** Buttons ask the real mouse where it is, so a Pointer cannot click them. Does nothing to a disabled one. */
void click (juce::Button& button);

void typeInto (tsq::Knob& knob, const juce::String& text);

/** Shows the tip of a control in the editor's tooltip window, as a mouse that rests on the control would. */
juce::TooltipWindow& showTooltip (tsq::EditorBase& editor, juce::SettableTooltipClient& control);

/** The texts of the open menu's items, section headers included. */
juce::StringArray openMenuItems();

/** The component of the open menu's item with this text; throws if none has it. */
juce::Component& openMenuItem (const juce::String& text);

/** Picks the item with this text from the open menu, or from a submenu that was picked before; throws if none has it.
 */
void chooseFromMenu (const juce::String& text);

/** Sees what a host sees of a processor's gestures. */
class GestureWatcher : private juce::AudioProcessorListener
{
public:
    explicit GestureWatcher (juce::AudioProcessor& watched) : processor (watched) { processor.addListener (this); }
    ~GestureWatcher() override { processor.removeListener (this); }

    int numOpen() const { return static_cast<int> (open.size()); }

    int numBegun = 0;
    int numMismatched = 0;     // Begun while open, or ended while not.
    int numChangesOutside = 0; // Presets, undo and Host::set count here too.

private:
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& processor;
    std::set<int> open;
};

/** Collects what a component and its children ask to have repainted, as a window would. */
class RepaintWatcher
{
public:
    explicit RepaintWatcher (juce::Component& watched);
    ~RepaintWatcher() { component.setCachedComponentImage (nullptr); }

    /** The areas since the last call. */
    juce::RectangleList<int> take() { return std::exchange (dirty, {}); }

private:
    struct Recorder;

    juce::Component& component;
    juce::RectangleList<int> dirty;
};
} // namespace test
