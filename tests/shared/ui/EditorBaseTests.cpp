/*
 * Works the plug-in's editor as a user would, with pointer, wheel, typed text, menus and dialogs,
 * and checks the parameters, the undo history, the preset files and the pictures that result. The
 * fixture opens an editor on a rig and watches the gestures that reach the processor. Many tests
 * call the editor's timer callback by hand, since the header takes up changes of the processor on
 * a tick, and wait for dialogs, which close or answer later. Two groups at the end need no editor:
 * they feed a level meter update by update, and check how an accent colour is fitted to its
 * screen.
 */
#include "shared/ui/MeterStrip.h"
#include "shared/ui/ModeTabs.h"
#include "tests/support/Probe.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace test
{
class Editor : public testing::Test
{
protected:
    tsq::HeaderBar& header() const { return find<tsq::HeaderBar> (*editor); }
    tsq::Knob& knob (const char* id) const { return find<tsq::Knob> (*editor, id); }

    // Opens the button's menu, picks the item by its text and gives one tick, so that the caller
    // finds the header up to date without waiting for the real timer.
    void choose (juce::Button& button, const juce::String& item) const
    {
        click (button);
        chooseFromMenu (item);
        editor->timerCallback();
    }

    // Gives null where nothing is modal, or where the modal component is not an alert window.
    static juce::AlertWindow* dialog()
    {
        return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    }

    // The safe pointer turns null when the dialog is deleted, which is how the tests see that it
    // has closed.
    juce::Component::SafePointer<juce::AlertWindow> openSaveDialog() const
    {
        click (header().saveButton);
        return dialog();
    }

    /** Saves under the name, where a save fails, and waits for the dialog to say why. */
    static void saveFailing (const juce::Component::SafePointer<juce::AlertWindow>& window, const juce::String& name)
    {
        window->getTextEditor ("name")->setText (name);
        window->triggerButtonClick ("Save");
        // The wait also ends if the dialog closes, so that a save which succeeds by mistake does
        // not hang here. Callers therefore check that the window is still there before they use
        // it.
        EXPECT_TRUE (eventually ([&] { return window == nullptr || ! findAll<tsq::MessageLine> (*window).empty(); }));
    }

    // Ends with the dialog gone, whichever button is named, so it suits a save that succeeds or a
    // cancelled one. A save that fails keeps its dialog open and belongs in saveFailing.
    void save (const juce::String& name, const juce::String& button) const
    {
        click (header().saveButton);
        const juce::Component::SafePointer window (dialog());
        window->getTextEditor ("name")->setText (name);
        window->triggerButtonClick (button);
        EXPECT_TRUE (eventually ([&] { return window == nullptr; }));
    }

    // The order counts: the watcher and the editor are built on the rig, and members are destroyed
    // in reverse, so the editor goes first and the processor last.
    Rig<ProbeProcessor> rig;
    GestureWatcher gestures { rig.processor };
    std::unique_ptr<tsq::EditorBase> editor = openEditor (rig);
};

TEST_F (Editor, ADragAndATypedValueAreOneUndoStepEach)
{
    EXPECT_FALSE (header().undoButton.isEnabled());

    Pointer (knob (probeId::gain).slider).drag ({ 50.0f, 100.0f }, { 50.0f, 45.0f }); // A quarter of the travel.
    EXPECT_EQ (knob (probeId::gain).valueLabel.getText(), "+12.0 dB");

    // The comma counts as a decimal point and the k as a thousand, so 1,5k becomes 1500, which the
    // label then writes in its own form.
    typeInto (knob (probeId::tone), "1,5k");
    EXPECT_NEAR (rig.get (probeId::tone), 1500.0f, 0.01f);
    EXPECT_EQ (knob (probeId::tone).valueLabel.getText(), "1.50 kHz");
    EXPECT_EQ (gestures.numChangesOutside, 0);

    // The undo button was disabled when the editor opened. The tick lets the header see the new
    // steps before the button is clicked.
    editor->timerCallback();
    click (header().undoButton);
    EXPECT_EQ (knob (probeId::tone).valueLabel.getText(), "8.00 kHz");
    EXPECT_NEAR (rig.get (probeId::gain), 12.0f, 0.01f);

    editor->timerCallback();
    click (header().redoButton);
    EXPECT_EQ (knob (probeId::tone).valueLabel.getText(), "1.50 kHz");

    Pointer (knob (probeId::gain).slider).doubleClick ({ 50.0f, 50.0f });
    EXPECT_EQ (rig.get (probeId::gain), 0.0f);
    EXPECT_EQ (gestures.numOpen() + gestures.numMismatched, 0);
}

TEST_F (Editor, AHostThreadThatClosesTheEditorMidDragLeavesUndoWorking)
{
    // No release follows, so the drag's gesture is still open when the editor is destroyed.
    // Closing has to end it, or later changes would fall into the same step.
    Pointer (knob (probeId::gain).slider).press ({ 50.0f, 100.0f }).dragTo ({ 50.0f, 45.0f });

    // As a plug-in's wrapper does when the host gives it no run loop of its own.
    ASSERT_TRUE (onAHostThread ([this] { editor.reset(); }, true));
    EXPECT_EQ (gestures.numOpen(), 0);

    editor = openEditor (rig);
    click (find<tsq::Toggle> (*editor, probeId::flip));
    Pointer (knob (probeId::tone).slider).drag ({ 50.0f, 60.0f }, { 50.0f, 20.0f });
    editor->timerCallback();
    ASSERT_TRUE (header().undoButton.isEnabled());

    // Three steps lie in the history: the cut-off drag, the toggle and the tone's drag. They come
    // back one by one in reverse, and the checks in between show that the earlier ones still
    // stand. The gain's 12 survives two undos and goes with the third.
    click (header().undoButton);
    EXPECT_NEAR (rig.get (probeId::tone), 8000.0f, 0.01f);
    EXPECT_EQ (rig.get (probeId::flip), 1.0f);
    click (header().undoButton);
    EXPECT_EQ (rig.get (probeId::flip), 0.0f);
    EXPECT_NEAR (rig.get (probeId::gain), 12.0f, 0.01f);
    click (header().undoButton);
    EXPECT_EQ (rig.get (probeId::gain), 0.0f);
    EXPECT_EQ (gestures.numMismatched, 0);
}

TEST_F (Editor, TurnsOfTheWheelThatFollowCloselyOnOneKnobAreOneUndoStep)
{
    auto& history = rig.processor.history;
    Pointer gain (knob (probeId::gain).slider), tone (knob (probeId::tone).slider);
    const juce::Point middle { 50.0f, 50.0f };
    // Entry n holds the gain after n flicks, with the starting 0 first: entry 1 follows the ten
    // turns, entry 2 the three and entry 3 the last one.
    std::vector<float> gainAfter { 0.0f };

    const auto flick = [&] (int numTurns)
    {
        for (int turn = 0; turn < numTurns; ++turn)
            gain.wheel (middle, 0.1f);

        gainAfter.push_back (rig.get (probeId::gain));
    };

    flick (10);
    // One millisecond past the longest pause that still joins turns, so the three turns that
    // follow begin a new step. Later the turn of the tone knob splits the gain's turns without any
    // pause.
    gain.pause (tsq::WheelBurst::maxPauseMs + 1);
    flick (3);
    tone.wheel (middle, 0.1f);
    flick (1);
    // 10 + 3 + 1 + 1 turns are 15 gestures, yet the history holds four steps. Undo takes back the
    // last gain turn, the tone, the three turns and the ten, which is why the gain is compared
    // with entries 2, 1 and 0.
    EXPECT_EQ (gestures.numBegun, 15); // As JUCE's slider sends them.
    EXPECT_EQ (gestures.numOpen() + gestures.numMismatched, 0);

    history.undo();
    EXPECT_EQ (rig.get (probeId::gain), gainAfter[2]);
    history.undo();
    EXPECT_NEAR (rig.get (probeId::tone), 8000.0f, 0.01f);

    for (const auto step : { 1, 0 })
    {
        history.undo();
        EXPECT_EQ (rig.get (probeId::gain), gainAfter[static_cast<size_t> (step)]) << step;
    }

    EXPECT_FALSE (history.canUndo());
}

TEST_F (Editor, AutomationMovesTheDialButNotTheTextBeingTyped)
{
    auto& gain = knob (probeId::gain);
    gain.valueLabel.showEditor();
    // The text is set without a notification, so it counts as typing that is not yet entered.
    gain.valueLabel.getCurrentTextEditor()->setText ("-1", false);
    rig.set (probeId::gain, 6.0f);

    EXPECT_EQ (gain.slider.getValue(), 6.0);
    // Passing true asks the label for the text in its open editor rather than for the last text it
    // was given.
    EXPECT_EQ (gain.valueLabel.getText (true), "-1");

    // Passing true discards what was typed, so the -1 never reaches the parameter and the label
    // follows the slider again.
    gain.valueLabel.hideEditor (true);
    gain.textFn = [&] { return juce::String (gain.slider.getValue() * 2.0); };
    rig.set (probeId::gain, 3.0f);
    EXPECT_EQ (gain.valueLabel.getText(), "6");
}

TEST_F (Editor, AKnobSharesItsHeightBetweenDialCaptionAndValue)
{
    using Bounds = juce::Rectangle<int>;
    // Each case gives the knob's size, then the dial's and the value's bounds. The caption gets
    // the room between, as high as the value: 120 - 2 * 17 leaves a dial of 86, centred at (100 -
    // 86) / 2 = 7. In the last case 20 is less than the two lines of text need, so the dial
    // shrinks to nothing while the value keeps its 17.
    const std::tuple<Bounds, Bounds, Bounds> cases[] {
        { { 100, 120 }, { 7, 0, 86, 86 }, { 0, 103, 100, 17 } },
        { { 140, 180 }, { 3, 0, 134, 134 }, { 0, 157, 140, 23 } },
        { { 50, 60 }, { 10, 0, 30, 30 }, { 0, 45, 50, 15 } },
        { { 100, 20 }, { 50, 0, 0, 0 }, { 0, 3, 100, 17 } },
    };

    for (const auto& [size, dial, value] : cases)
    {
        knob (probeId::tone).setBounds (size);
        EXPECT_EQ (knob (probeId::tone).slider.getBounds().toString(), dial.toString());
        EXPECT_EQ (knob (probeId::tone).valueLabel.getBounds().toString(), value.toString());
    }
}

TEST_F (Editor, TabsFollowAndSetTheirChoice)
{
    // The choice is set before the new editor opens, so its tabs must start from the parameter's
    // value and not from the first tab.
    rig.set (probeId::mode, 2.0f);
    editor = openEditor (rig);
    auto& tabs = find<tsq::ModeTabs> (*editor);
    EXPECT_EQ (tabs.getSelected(), 2);

    // This lies in the last tab, which is already chosen, and so must not begin a gesture: an idle
    // click would otherwise reach the host as a change.
    Pointer (tabs).click ({ 299.0f, 10.0f });
    EXPECT_EQ (gestures.numBegun, 0);

    // The positions lie on the borders of tabs 100 wide: 99 still belongs to the first, while 100
    // and 200 already belong to the next.
    for (const auto& [x, index] : { std::pair { 99.0f, 0 }, { 100.0f, 1 }, { 200.0f, 2 } })
    {
        Pointer (tabs).click ({ x, 10.0f });
        EXPECT_EQ (rig.get (probeId::mode), static_cast<float> (index));
        EXPECT_EQ (tabs.getSelected(), index);
    }
}

TEST_F (Editor, ThePowerButtonIsLitUntilItBypasses)
{
    const auto stemColour = [&] { return pictureOf (header().bypassButton).getPixelAt (17, 11); };
    const auto accent = tsq::themeOf (*editor).accent;
    EXPECT_EQ (stemColour(), accent);

    click (header().bypassButton);
    EXPECT_EQ (rig.get (probeId::bypass), 1.0f);
    EXPECT_NE (stemColour(), accent);
}

TEST_F (Editor, SavesListsAndDeletesAUserPreset)
{
    choose (header().presetsButton, "Loud");
    EXPECT_EQ (rig.get (probeId::gain), 6.0f);

    // The cancelled name must leave no preset behind. The menu's list further down, with Mine as
    // the sole entry under User, proves it.
    save ("Discarded", "Cancel");
    save ("Mine", "Save");
    EXPECT_EQ (header().presetsButton.getButtonText(), "Mine");

    click (header().presetsButton);
    EXPECT_EQ (openMenuItems().joinIntoString (","), "Factory,Init,Loud,Clean,User,Mine,Delete \"Mine\"");
    chooseFromMenu ("Delete \"Mine\"");
    EXPECT_EQ (header().presetsButton.getButtonText(), "Presets");

    // After the delete no preset is current, so the next one is the first in the list, Init. With
    // no user preset left, the menu also drops its User heading and the delete item.
    click (header().nextButton);
    click (header().presetsButton);
    EXPECT_EQ (header().presetsButton.getButtonText(), "Init");
    EXPECT_EQ (openMenuItems().joinIntoString (","), "Factory,Init,Loud,Clean");
}

/** Whether the controls lie apart from each other, within their parent. */
bool laidOutApart (const std::vector<juce::Component*>& controls)
{
    // Bounds are relative to the parent, so the controls must share one for the comparison to mean
    // anything. Each is compared with those after it, which covers every pair once.
    for (auto one = controls.begin(); one != controls.end(); ++one)
        if (! (*one)->getParentComponent()->getLocalBounds().contains ((*one)->getBounds())
            || std::any_of (one + 1, controls.end(),
                            [&] (const auto* other) { return (*one)->getBounds().intersects (other->getBounds()); }))
            return false;

    return true;
}

/** Counts the changes of a window's size while it is on the screen, where the window manager may answer one with
    another size. */
class ResizesOnScreen : private juce::ComponentListener
{
public:
    explicit ResizesOnScreen (juce::Component& watched) : window (&watched) { watched.addComponentListener (this); }

    // The watched window may be deleted first, as a dialog is that closes in the middle of a test.
    // The safe pointer is then null and there is no listener left to remove.
    ~ResizesOnScreen() override
    {
        if (window != nullptr)
            window->removeComponentListener (this);
    }

    int count = 0;

private:
    void componentMovedOrResized (juce::Component& component, bool, bool wasResized) override
    {
        // A mere move does not count, nor does a resize while the window is hidden or off the
        // desktop.
        if (wasResized && component.isOnDesktop() && component.isVisible())
            ++count;
    }

    juce::Component::SafePointer<juce::Component> window;
};

TEST_F (Editor, ASaveThatFailsKeepsTheDialogAndItsNameAndSaysWhyAndAFailedDeleteSaysWhyForAWhile)
{
    const auto folder = rig.processor.presets.userFolder;
    ASSERT_TRUE (folder.create().wasOk()); // A file where the folder should be.

    const auto window = openSaveDialog();
    const ResizesOnScreen resizes (*window);
    saveFailing (window, "Mine");
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (resizes.count, 0); // It grows around the reason off the screen, and is shown afresh.

    auto& line = find<tsq::MessageLine> (*window);
    EXPECT_EQ (line.getMessage(), "The preset could not be saved. A file stands where a folder should be.");
    EXPECT_LE (line.widthOfMessage(), line.getWidth());
    std::vector<juce::Component*> controls { window->getTextEditor ("name"), &line };
    for (auto* button : findAll<juce::TextButton> (*window))
        controls.push_back (button);
    // Once the window manager has answered for each size that the window was given on its way here.
    EXPECT_TRUE (eventually ([&] { return laidOutApart (controls); }));
    EXPECT_EQ (dialog(), window.getComponent());
    EXPECT_EQ (window->getTextEditorContents ("name"), "Mine");
    EXPECT_EQ (header().presetsButton.getButtonText(), "Init");

    // With the obstacle gone, the same dialog saves under the name it kept, without anything typed
    // again.
    ASSERT_TRUE (folder.deleteFile());
    window->triggerButtonClick ("Save");
    EXPECT_TRUE (eventually ([&] { return window == nullptr; }));
    EXPECT_EQ (header().presetsButton.getButtonText(), "Mine");

    ASSERT_TRUE (homeFolder().getChildFile (".local").create().wasOk()); // In the trash's way.
    choose (header().presetsButton, "Delete \"Mine\"");
    const auto& note = header().note;
    EXPECT_EQ (note.getMessage(), "The preset could not be deleted. A file stands where a folder should be.");
    EXPECT_EQ (header().presetsButton.getButtonText(), "Mine");
    // JUCE paints children in order, so the last one lies on top.
    EXPECT_EQ (note.getParentComponent()->getChildren().getLast(), &note); // Above the plug-in's controls.
    EXPECT_TRUE (note.getParentComponent()->getLocalBounds().contains (note.getBounds()));
    EXPECT_LE (note.widthOfMessage(), note.getWidth());

    // Ticks that the editor's own timer gave while the menu was open come on top of these.
    const auto tickFor = [&] (int seconds)
    {
        for (int tick = 0; tick < seconds * tsq::EditorBase::ticksPerSecond; ++tick)
            editor->timerCallback();
    };

    // The note must outlast four seconds of ticks and be gone after five. Counting ticks by hand
    // spares the test the real wait.
    tickFor (4);
    EXPECT_TRUE (note.getMessage().isNotEmpty());
    tickFor (1);
    EXPECT_TRUE (note.getMessage().isEmpty());

    // A name too long for the file system is cut, and saved so.
    save (juce::String::repeatedString (juce::CharPointer_UTF8 ("漢"), 84), "Save");
    // Each of these characters takes three bytes in UTF-8, so 84 take 252 and 83 take 249. The cut
    // falls between characters and leaves none torn.
    EXPECT_EQ (header().presetsButton.getButtonText(),
               juce::String::repeatedString (juce::CharPointer_UTF8 ("漢"), 83));
}

TEST_F (Editor, ANameWithNothingLeftKeepsTheDialogAndItsNameAndSaysWhy)
{
    // Signs that a name may not hold, and plain white space, alike leave nothing to name a file
    // with.
    for (const auto* typed : { "???", "   ", "///", "\t" })
    {
        const auto window = openSaveDialog();
        saveFailing (window, typed);
        ASSERT_NE (window, nullptr) << typed;
        EXPECT_EQ (find<tsq::MessageLine> (*window).getMessage(),
                   "A preset's name needs a letter, a digit or a sign other than \" # * , / : ; < > ? @ \\ ^ and |.")
            << typed;
        EXPECT_EQ (dialog(), window.getComponent()) << typed;
        EXPECT_EQ (window->getTextEditorContents ("name"), typed);
    }

    EXPECT_EQ (header().presetsButton.getButtonText(), "Init");
    // A refused name leaves no trace on the disk, not even the folder for user presets.
    EXPECT_FALSE (rig.processor.presets.userFolder.exists());
}

TEST_F (Editor, TheSaveDialogTakesTheEditorsZoomWithAndWithoutAReason)
{
    const auto folder = rig.processor.presets.userFolder;
    ASSERT_TRUE (folder.create().wasOk()); // A file where the folder should be, so that saves fail.

    // A component's own width leaves out its scaling and its screen bounds include it, so the
    // quotient is the zoom at which the dialog is shown.
    const auto scaleOnScreen = [] (juce::Component& window)
    { return static_cast<float> (window.getScreenBounds().getWidth()) / static_cast<float> (window.getWidth()); };

    // Chosen from the menu, or as a drag of the corner may leave the window.
    const std::pair<const char*, int> sizes[] {
        { "75 %", 0 }, { "150 %", 0 }, { "145 %", 1566 }, { "a drag's 1379 pixels", 1379 }
    };

    for (const auto& [zoom, draggedWidth] : sizes)
    {
        SCOPED_TRACE (zoom);

        if (draggedWidth > 0)
            editor->setSize (draggedWidth, draggedWidth * ProbeProcessor::editorHeight / ProbeProcessor::editorWidth);
        else
            choose (header().zoomButton, zoom);

        // Taken from the width that the editor really got, so one check serves both ways of
        // sizing: 1566 / 1080 = 1.45.
        const auto scale = static_cast<float> (editor->getWidth()) / ProbeProcessor::editorWidth;
        const auto window = openSaveDialog();
        EXPECT_NEAR (scaleOnScreen (*window), scale, 0.01f);

        // Measured again because the dialog grows around the reason and is shown afresh, where it
        // could lose its scale.
        saveFailing (window, "Mine");
        ASSERT_NE (window, nullptr);
        EXPECT_NEAR (scaleOnScreen (*window), scale, 0.01f);
        window->triggerButtonClick ("Cancel");
        EXPECT_TRUE (eventually ([&] { return window == nullptr; }));
    }
}

TEST_F (Editor, ClosingTakesItsOwnMenuOrDialogAndLeavesAnotherEditorsMenuOpen)
{
    auto other = openEditor (rig);
    click (find<tsq::HeaderBar> (*other).zoomButton);
    const auto othersMenu = openMenuItems().joinIntoString (",");
    ASSERT_FALSE (othersMenu.isEmpty());

    // Pointers to members rather than buttons, because each round opens a new editor and the
    // buttons of the last one are gone.
    for (const auto button :
         { &tsq::HeaderBar::presetsButton, &tsq::HeaderBar::zoomButton, &tsq::HeaderBar::saveButton })
    {
        editor = openEditor (rig);
        click (header().*button);
        EXPECT_GT (juce::Desktop::getInstance().getNumComponents(), 1);

        editor.reset();
        EXPECT_EQ (openMenuItems().joinIntoString (","),
                   othersMenu); // At once: a menu left open would paint with the editor's look.
    }

    other.reset();
    EXPECT_TRUE (eventually ([] { return juce::Desktop::getInstance().getNumComponents() == 0; }));
    runMessageLoop();
}

TEST_F (Editor, TooltipsAreInTheSuitesFaceAndHoldTheirText)
{
    const auto tip = header().zoomButton.getTooltip();
    // Taken before the tooltip shows, as the measure for the pixel at its corner below.
    const auto withoutTip = pictureOf (*editor);
    auto& tips = showTooltip (*editor, header().zoomButton);

    const auto font = tsq::mediumFont (*editor, 16.0f);
    EXPECT_EQ (facesIn (tips).joinIntoString (","), font.getTypefaceName() + " " + font.getTypefaceStyle());

    // Measured in the face that it is drawn in, the box leaves a little room around the text, on one line.
    const auto roomX = static_cast<float> (tips.getWidth()) - tsq::textWidth (font, tip);
    const auto roomY = static_cast<float> (tips.getHeight()) - font.getHeight();
    EXPECT_TRUE (roomX > 4.0f && roomX < 32.0f) << roomX;
    EXPECT_TRUE (roomY > 4.0f && roomY < 16.0f) << roomY;
    EXPECT_TRUE (editor->getLocalBounds().contains (tips.getBounds()));

    const auto corner = tips.getPosition(); // Outside the rounding, where the editor shows through.
    EXPECT_EQ (pictureOf (*editor).getPixelAt (corner.x, corner.y), withoutTip.getPixelAt (corner.x, corner.y));
}

TEST_F (Editor, NamesInAnotherScriptShowInTheHeaderTheSaveDialogThePresetMenuAndAKnobsField)
{
    // The suite's face has no Cyrillic. Drawn as its boxes, two names of as many letters would look alike.
    const juce::String names[] { juce::CharPointer_UTF8 ("Мой звук"), juce::CharPointer_UTF8 ("Лес вода") };
    // Draws the same place once with each name. Both have a space after three letters and four
    // letters behind it, so faces that lack them would give equal pictures.
    const auto differ = [&] (const std::function<juce::Image (const juce::String&)>& pictureWith)
    { return ! samePicture (pictureWith (names[0]), pictureWith (names[1])); };

    EXPECT_TRUE (differ (
        [&] (const juce::String& name)
        {
            // The name is set on the processor's side, and the tick carries it into the button
            // before the picture is taken.
            rig.processor.presets.setCurrentName (name);
            editor->timerCallback();
            return pictureOf (header().presetsButton);
        }));

    click (header().saveButton);
    const juce::Component::SafePointer window (dialog());
    EXPECT_TRUE (differ (
        [&] (const juce::String& name)
        {
            window->getTextEditor ("name")->setText (name);
            return pictureOf (*window->getTextEditor ("name"));
        }));
    window->triggerButtonClick ("Cancel");
    EXPECT_TRUE (eventually ([&] { return window == nullptr; }));

    auto& field = knob (probeId::gain).valueLabel;
    field.showEditor();
    EXPECT_TRUE (differ (
        [&] (const juce::String& name)
        {
            field.getCurrentTextEditor()->setText (name, false);
            return pictureOf (*field.getCurrentTextEditor());
        }));
    field.hideEditor (true);

    // The menu lists presets that exist, so both names have to be saved before their items can be
    // compared.
    for (const auto& name : names)
        save (name, "Save");

    rig.processor.presets.setCurrentName ("Init"); // So that neither is ticked.
    click (header().presetsButton);
    EXPECT_TRUE (differ ([] (const juce::String& name) { return pictureOf (openMenuItem (name)); }));
}

TEST_F (Editor, TooltipsKeepTheirProportionToTheEditorAtEveryZoom)
{
    // The area is converted from the tooltip's coordinates to the editor's, which takes in any
    // scaling between the two.
    const auto tipInEditor = [&]
    {
        auto& tips = showTooltip (*editor, header().zoomButton);
        return editor->getLocalArea (&tips, tips.getLocalBounds()).toFloat();
    };

    const auto tipAt100 = tipInEditor();
    // The reference holds for a scale of 1, so the editor must have its unscaled width when it is
    // measured.
    ASSERT_EQ (editor->getWidth(), ProbeProcessor::editorWidth);

    const auto check = [&] (const juce::String& zoom)
    {
        SCOPED_TRACE (zoom);
        // At 75 % the scale is 810 / 1080 = 0.75: an edge at 100 in the reference is then wanted
        // at 75, and may be off by 0.75 + 1 = 1.75 pixels.
        const auto scale = static_cast<float> (editor->getWidth()) / ProbeProcessor::editorWidth;
        const auto tip = tipInEditor();

        // In place and in size, within a pixel of the canvas and one of the editor, where the pointer's place rounds.
        for (const auto& [got, wanted] : { std::pair (tip.getX(), tipAt100.getX()),
                                           { tip.getY(), tipAt100.getY() },
                                           { tip.getWidth(), tipAt100.getWidth() },
                                           { tip.getHeight(), tipAt100.getHeight() } })
            EXPECT_NEAR (got, scale * wanted, scale + 1.0f);

        EXPECT_TRUE (editor->getLocalBounds().toFloat().contains (tip));
    };

    for (const auto* zoom : { "75 %", "200 %", "125 %" })
    {
        choose (header().zoomButton, zoom);
        check (zoom);
    }

    editor->setSize (1379, 903); // As a drag of the corner may leave it.
    check ("dragged");
}

TEST_F (Editor, TheZoomMenuStoresTheSizeReachedAndTheCornerDoesNot)
{
    const auto preferred = [] { return TessaroProcessor::getZoomFile().loadFileAsString(); };

    choose (header().zoomButton, "75 %");
    EXPECT_EQ (editor->getBounds().toString(), "0 0 810 530");
    EXPECT_EQ (preferred(), "0.750");

    // The restored state carries a zoom of its own, 1.5. After a choice from the menu the file
    // must hold that choice and not the state's zoom.
    rig.restore (stateBlockOf ("<Parameters uiZoom='1.5'/>"));
    choose (header().zoomButton, "75 %");
    EXPECT_EQ (preferred(), "0.750");

    // 1620 / 1080 is 1.5, so the button reads 150% after the tick, while the file keeps the 0.750
    // that was last chosen from the menu.
    editor->setSize (1620, 1059);
    editor->timerCallback();
    EXPECT_EQ (header().zoomButton.getButtonText(), "150%");
    EXPECT_EQ (editor->getLocalArea (&header(), header().getLocalBounds()).getWidth(), 1620);
    EXPECT_EQ (preferred(), "0.750");
}

TEST_F (Editor, OpensAtTheStoredZoomAsFarAsTheScreenAllows)
{
    rig.processor.uiZoom = 0.3f;
    // The width of 648 is 0.6 of 1080: a stored zoom of 0.3 is too small and is raised to that.
    EXPECT_EQ (openEditor (rig)->getBounds().toString(), "0 0 648 424");

    // Scaled so, the test display's 2560 x 1600 pixels are 1440 x 900.
    auto& desktop = juce::Desktop::getInstance();
    desktop.setGlobalScaleFactor (2560.0f / 1440.0f);
    rig.processor.uiZoom = 2.0f;
    // At 2.0 the editor would be 2160 wide. It gets 810 of the screen's 900 in height, nine
    // tenths, and the width follows in proportion.
    EXPECT_EQ (openEditor (rig)->getBounds().toString(), "0 0 1239 810");
    // The scale belongs to the whole desktop, so it must be put back or later tests in this
    // process would be measured with it.
    desktop.setGlobalScaleFactor (1.0f);
}

TEST (MeterStrip, RisesAtOnceFallsSlowlyAndRestsWhenNothingMoves)
{
    tsq::MeterStrip meter;
    meter.setBounds (0, 0, 100, 8);
    meter.setVisible (true);
    RepaintWatcher repaints (meter);

    // -6 dB lands at 0.9 at once. Each of the next two updates multiplies the level by 0.82, to
    // 0.738 and then 0.605, so neither NAN nor INFINITY sticks in the meter or drives it up. The
    // peak falls far more slowly, by 0.012 over both.
    meter.update (-6.0f);
    EXPECT_NEAR (meter.getLevel(), 0.9f, 1.0e-4f);
    meter.update (NAN);
    EXPECT_NEAR (meter.getLevel(), 0.738f, 1.0e-4f);
    meter.update (INFINITY);
    EXPECT_NEAR (meter.getLevel(), 0.605f, 1.0e-3f);
    EXPECT_NEAR (meter.getPeak(), 0.888f, 1.0e-4f);
    EXPECT_FALSE (repaints.take().isEmpty());

    meter.reduction = true;

    for (int tick = 0; tick < 200; ++tick)
        meter.update (12.0f);

    // Throws away the repaints gathered while the level settled, so that the last check sees those
    // of a single further update. A meter at rest must ask for none.
    repaints.take();
    meter.update (12.0f);
    EXPECT_NEAR (meter.getLevel(), 0.5f, 0.005f);
    EXPECT_TRUE (repaints.take().isEmpty());
}

TEST (Theme, TheAccentIsMadeReadableOnItsScreen)
{
    const auto readable = [] (juce::uint32 accent, juce::uint32 screen)
    {
        return tsq::readableAccent (
            { .accent = juce::Colour (accent), .screen = juce::Colour (screen), .trace = juce::Colours::white });
    };

    // The three cases are an accent that stands out and is kept, a light one on a light screen
    // that is darkened, and a black one on a dark screen that is lifted to a brightness of 0.7.
    EXPECT_EQ (readable (0xff50c8ff, 0xff101010).getARGB(), 0xff50c8ff);
    EXPECT_EQ (readable (0xffe1e1e1, 0xfff0f0f0).getARGB(), 0xff808080);
    EXPECT_NEAR (readable (0xff000000, 0xff101010).getBrightness(), 0.7f, 0.01f);
}
} // namespace test
