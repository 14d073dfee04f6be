/*
 * Test fixture that opens the amplifier's editor on a processor and lets tests act as user and
 * timer. Tests find components by type and ID, click them, and call the timer by hand, so results
 * don't depend on real time.
 */
#pragma once

#include "plugins/amp/PluginProcessor.h"
#include "plugins/amp/ui/Segments.h"
#include "shared/ui/MessageLine.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace test
{
/** An amplifier with its editor open. Whatever a test does, it must leave no gesture unpaired. */
class AmpEditorRig : public testing::Test
{
protected:
    // Closing the editor here, before the members are destroyed, lets it end its gestures before
    // they are counted.
    ~AmpEditorRig() override
    {
        editor.reset();
        EXPECT_EQ (gestures.numOpen(), 0);
        EXPECT_EQ (gestures.numMismatched, 0);
    }

    void tick (int count = 1)
    {
        for (int i = 0; i < count; ++i)
            editor->timerCallback();
    }

    void setAndTick (const Values& values)
    {
        rig.set (values);
        tick();
    }

    void reopen()
    {
        // Without this, the new editor would be built while the old one is still alive. References
        // from get() and button() die here.
        editor.reset();
        editor = openEditor (rig);
    }

    template <typename Type>
    Type& get (const juce::String& id = {})
    {
        return find<Type> (*editor, id);
    }

    /** By its text or, for an icon, its title. */
    juce::TextButton& button (const juce::String& name)
    {
        for (auto* candidate : findAll<juce::TextButton> (*editor))
            if (candidate->getButtonText() == name || candidate->getTitle() == name)
                return *candidate;

        throw std::invalid_argument ("No such button: " + name.toStdString());
    }

    void clickSegment (const juce::String& id, const juce::String& text)
    {
        auto& segments = get<amp::Segments> (id);
        const auto& items = segments.getItems();
        ASSERT_TRUE (items.contains (text)) << text << " is not among " << items.joinIntoString (", ");

        // The middle of a segment, assuming equal widths: the second of two lies at 0.75.
        const auto share = (static_cast<float> (items.indexOf (text)) + 0.5f) / static_cast<float> (items.size());
        Pointer (segments).click (segments.getLocalBounds().toFloat().getRelativePoint (share, 0.5f));
        tick();
    }

    // Unlike JUCE's isShowing(), this needs no window on the screen.
    static bool isShown (const juce::Component& component)
    {
        const auto* parent = component.getParentComponent();
        return component.isVisible() && (parent == nullptr || isShown (*parent));
    }

    juce::String message() { return get<tsq::MessageLine>().getMessage(); }

    // Declaration order matters: the watcher and the editor both use the rig, so it must be built
    // first and destroyed last.
    Rig<KyrrelAudioProcessor> rig;
    GestureWatcher gestures { rig.processor };
    std::unique_ptr<tsq::EditorBase> editor = openEditor (rig);
};
} // namespace test
