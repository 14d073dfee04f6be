/*
 * Opens each product's editor beside a host and checks that painting, ticking and closing it
 * neither move parameters nor clash with other threads. The tests call the timer callback by hand,
 * so they decide when the editor ticks, and they take pictures to make it paint. A GestureWatcher
 * on the processor counts gestures and changes, which shows whether the editor touched a parameter
 * or left a gesture open.
 */
#include "tests/suite/EveryProduct.h"

namespace test
{
namespace
{
// Unlike JUCE's isShowing, this needs no window on the desktop: a component without a parent
// counts as shown if its own visible flag is set.
bool isShown (const juce::Component& component)
{
    const auto* parent = component.getParentComponent();
    return component.isVisible() && (parent == nullptr || isShown (*parent));
}

/** What a click at this point of the editor would reach, if that is something one can drag. */
juce::Component* draggableAt (tsq::EditorBase& editor, juce::Point<int> point)
{
    auto* component = editor.getComponentAt (point);
    const auto isStock = [] (auto* c)
    {
        return dynamic_cast<juce::Button*> (c) != nullptr || dynamic_cast<juce::Label*> (c) != nullptr
               || dynamic_cast<juce::ComboBox*> (c) != nullptr
               || dynamic_cast<juce::ResizableCornerComponent*> (c) != nullptr;
    };

    // The null test comes first because isEnabled is called through the pointer. Where no child
    // lies under the point, the editor itself may be the result.
    return component == nullptr || isStock (component) || ! component->isEnabled() ? nullptr : component;
}
} // namespace

TEST_P (EveryProduct, EveryViewPaintsFollowsTheSignalAndChangesNoParameter)
{
    // The comparison with front() below needs at least one view.
    ASSERT_FALSE (product.views.empty());

    for (const auto& view : product.views)
    {
        SCOPED_TRACE (view.name);
        const auto host = product.open (view.settings);
        // Made before the editor, so that anything opening it does to a parameter is counted too.
        const GestureWatcher gestures (host->base());
        const auto editor = openEditor (*host);
        EXPECT_EQ (gestures.numBegun + gestures.numChangesOutside, 0);

        if (view.arrange != nullptr)
            view.arrange (*host, *editor);

        // Ticks once before the reference picture, so that a later difference does not merely come
        // from the editor's first tick.
        editor->timerCallback();
        const auto inSilence = pictureOf (*editor);
        playWhileTicking (*host, *editor, music (samplesIn (0.3)));

        // Compares addresses, not contents: only the first view has to look different once a
        // signal has played.
        if (&view == &product.views.front())
        {
            EXPECT_FALSE (samePicture (pictureOf (*editor), inSilence));
        }

        // A knob on a hidden page still needs its parameter, but only a shown one has to lie
        // wholly inside the editor.
        for (auto* knob : findAll<tsq::Knob> (*editor))
        {
            EXPECT_NE (knob->parameter, nullptr) << knob->name;
            EXPECT_TRUE (! isShown (*knob)
                         || editor->getLocalBounds().contains (editor->getLocalArea (knob, knob->getLocalBounds())))
                << knob->name;
        }

        playWhileTicking (*host, *editor, constant (INFINITY, 2000));
        pictureOf (*editor, 0.6f); // Must not hang on what the meters then publish.
    }
}

TEST_P (EveryProduct, AnEditorTicksWhileAHostThreadHoldsTheStateThatItHasJustRestored)
{
    const auto host = product.open (product.busy);
    const auto editor = openEditor (*host);
    const auto saved = host->save();
    // Moves the parameters away from the saved state, so that restoring it has something to
    // change.
    host->base().presets.loadPreset ("Init");

    EXPECT_TRUE (host->restoreAndHoldTheStateWhile (saved, [&] { editor->timerCallback(); }));
}

TEST_P (EveryProduct, AnEditorTicksAndPaintsWhileAHostThreadPreparesAtOtherRates)
{
    const auto host = product.open (product.busy);
    const auto editor = openEditor (*host);

    {
        // The inner scope ends this thread before the editor and host are destroyed: the
        // destructor of std::jthread requests a stop and then joins.
        const std::jthread preparing (
            [&] (std::stop_token stop)
            {
                // The rate alternates while the block size cycles through 64, 128 and 256, so six
                // prepares pass before a pair repeats.
                for (int i = 0; ! stop.stop_requested(); ++i, juce::Thread::sleep (1))
                    host->prepare ({ .rate = i % 2 == 0 ? 44100.0 : 96000.0, .blockSize = 64 << (i % 3) });
            });

        for (int round = 0; round < 20; ++round)
        {
            editor->timerCallback();
            pictureOf (*editor, 0.25f);
        }
    }
}

TEST_P (EveryProduct, ClosingTheEditorMidDragOnTheMessageThreadOrAHostThreadLeavesNoGestureOpen)
{
    constexpr int gridStep = 12;

    for (const auto onAHostThreadUnderTheLock : { false, true })
    {
        SCOPED_TRACE (onAHostThreadUnderTheLock ? "host thread" : "message thread");
        const auto host = product.open (product.busy);
        const GestureWatcher gestures (host->base());
        auto& history = host->base().history;
        auto& bypass = *host->base().getBypassParameter();
        auto editor = openEditor (*host);
        std::set<juce::String> tried; // One drag that opens a gesture is enough for each class of component.

        for (int y = 0; y < editor->getHeight(); y += gridStep)
            for (int x = 0; x < editor->getWidth(); x += gridStep)
            {
                auto* component = draggableAt (*editor, { x, y });

                if (component == nullptr || tried.contains (typeid (*component).name()))
                    continue;

                const auto start = component->getLocalPoint (editor.get(), juce::Point (x, y).toFloat());
                Pointer pointer (*component);
                // Drags 5 pixels right and 5 up, so a component that follows only one of the two
                // directions still sees a movement.
                pointer.press (start).dragTo (start.translated (5.0f, -5.0f));

                // Without an open gesture the class is not marked as tried, so another component
                // of the same class still gets its turn.
                if (gestures.numOpen() == 0)
                {
                    pointer.release();
                    continue;
                }

                // The name has to be taken now, since the component is deleted along with the
                // editor just below.
                tried.insert (typeid (*component).name());

                if (onAHostThreadUnderTheLock)
                    EXPECT_TRUE (onAHostThread ([&] { editor.reset(); }, true));
                else
                    editor.reset();

                EXPECT_EQ (gestures.numOpen(), 0) << "pressed at " << x << ", " << y;

                // A click makes a step of its own only if nothing holds the history open.
                const auto revision = history.getRevision();
                tsq::setAsGesture (bypass, 1.0f);
                tsq::setAsGesture (bypass, 0.0f);
                EXPECT_EQ (history.getRevision(), revision + 2) << "pressed at " << x << ", " << y;
                // The loops read the editor's width and height at their next step, so a new one
                // must stand in before they go on.
                editor = openEditor (*host);
            }

        // Without this, a grid that never hit anything draggable would pass.
        EXPECT_FALSE (tried.empty());
        EXPECT_EQ (gestures.numMismatched, 0);
        EXPECT_EQ (gestures.numChangesOutside, 0);
    }
}
} // namespace test
