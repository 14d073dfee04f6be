/*
 * Lays out the header's buttons and connects them to the processor's history, presets and zoom.
 * Menus and the save dialog open asynchronously, so their results arrive in callbacks after the
 * opening method has returned. The save dialog runs in a loop: it is entered, dismissed and then
 * either destroyed or, when saving fails, entered again with the reason shown in it. The preset's
 * name is read back from the processor after each action that may change it.
 */
#include "shared/ui/HeaderBar.h"

#include "shared/ui/Look.h"

namespace tsq
{
namespace
{
// Shares one range of ids with the presets, which take 1 upwards in showPresetMenu, so it must
// stay above the number of presets listed.
constexpr int deleteItemId = 9001;
constexpr int presetButtonWidth = 190;
constexpr auto nameField = "name";
constexpr int cancelResult = 0, saveResult = 1;
constexpr int maxNoteWidth = 600, messageHeight = 24;
} // namespace

HeaderBar::HeaderBar (TessaroProcessor& processor)
    : bypassButton (processor.apvts, processor.getBypassParameter()->getParameterID(), {},
                    "Bypass (latency-compensated)"),
      proc (processor)
{
    setInterceptsMouseClicks (false, true);

    bypassButton.getProperties().set (style::power, true);
    bypassButton.getProperties().set (style::inverted, true);
    bypassButton.setTitle ("Bypass");
    addAndMakeVisible (bypassButton);

    setupHeaderButton (undoButton, "undo", "Undo", [this] { proc.history.undo(); });
    setupHeaderButton (redoButton, "redo", "Redo", [this] { proc.history.redo(); });
    setupHeaderButton (prevButton, "prev", "Previous preset", [this] { stepPreset (-1); });
    setupHeaderButton (nextButton, "next", "Next preset", [this] { stepPreset (1); });
    addButton (presetsButton, "Presets", [this] { showPresetMenu(); });
    addButton (saveButton, "Save preset", [this] { showSaveDialog(); });
    addButton (zoomButton, "Window size. You can also drag the bottom-right corner", [this] { showZoomMenu(); });

    presetsButton.getProperties().set (style::userText, true);
    saveButton.setButtonText ("SAVE");
    refreshPresetName();
}

void HeaderBar::addButton (juce::TextButton& button, const char* tooltip, std::function<void()> onClick)
{
    button.setTooltip (tooltip);
    button.onClick = std::move (onClick);
    addAndMakeVisible (button);
}

void HeaderBar::setupHeaderButton (juce::TextButton& button, const char* icon, const char* tooltip,
                                   std::function<void()> onClick)
{
    button.getProperties().set (style::icon, icon);
    // These buttons are given an icon and no text, so the title is what names them to a screen
    // reader.
    button.setTitle (tooltip);
    addButton (button, tooltip, std::move (onClick));
}

void HeaderBar::resized()
{
    // The preset group runs from mid - 140 to mid + 160, so its centre is mid + 10, which
    // noteBounds repeats: move one and the other must follow. All buttons are centred on y = 28,
    // half the header's height: 14 + 28 / 2 for the row and 11 + 34 / 2 for bypass.
    const auto right = getWidth(), mid = right / 2;
    const auto place = [] (juce::Component& button, int x, int width) { button.setBounds (x, 14, width, 28); };

    place (prevButton, mid - 140, 26);
    place (presetsButton, mid - 110, presetButtonWidth);
    place (nextButton, mid + 84, 26);
    place (saveButton, mid + 114, 46);
    place (zoomButton, right - 198, 54);
    place (undoButton, right - 136, 32);
    place (redoButton, right - 100, 32);
    bypassButton.setBounds (right - 54, 11, 34, 34);
}

juce::Rectangle<int> HeaderBar::noteBounds() const
{
    // Centred under the preset's buttons, just below them.
    const auto width = std::min (maxNoteWidth, getWidth() - 40);
    // In the header's own coordinates. The buttons end at y = 42, so the note starts 4 pixels
    // below them and ends at 70, past the header's height of 56. A header 500 wide gives a note
    // 460 wide from x = 250 + 10 - 230 = 30.
    return { getWidth() / 2 + 10 - width / 2, 46, width, messageHeight };
}

void HeaderBar::refresh()
{
    undoButton.setEnabled (proc.history.canUndo());
    redoButton.setEnabled (proc.history.canRedo());
    refreshPresetName();
    zoomButton.setButtonText (juce::String (zoomPercent()) + "%");
    note.tick();
}

void HeaderBar::refreshPresetName()
{
    const auto name = proc.presets.getCurrentName();
    presetsButton.setButtonText (name.isEmpty() ? "Presets" : name);
}

int HeaderBar::zoomPercent() const { return juce::roundToInt (proc.uiZoom * 100.0f); }

void HeaderBar::stepPreset (int delta)
{
    proc.presets.step (delta);
    refreshPresetName();
}

void HeaderBar::showMenu (juce::PopupMenu& menu, juce::Component& target, int minimumWidth,
                          std::function<void (int)> onChoice)
{
    menu.setLookAndFeel (&getLookAndFeel());
    // The call returns at once, and the header may be gone when the choice arrives. The callers'
    // callbacks hold a plain this, so the check of self has to come before onChoice. An id of 0
    // means that the menu was dismissed without a choice.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (target).withMinimumWidth (minimumWidth),
                        [self = SafePointer (this), onChoice] (int id)
                        {
                            if (self != nullptr && id != 0)
                                onChoice (id);
                        });
}

void HeaderBar::showPresetMenu()
{
    int numFactoryListed = 0;
    const auto list = proc.presets.getVisiblePresets (&numFactoryListed);
    const auto current = proc.presets.getCurrentName();

    juce::PopupMenu menu;
    menu.addSectionHeader ("Factory");

    // The list has the factory's presets first. With 3 of them among 5, the "User" heading goes in
    // before the item with id 4; with no user presets, i never reaches the count and the heading
    // is left out.
    for (int i = 0; i < list.size(); ++i)
    {
        if (i == numFactoryListed)
            menu.addSectionHeader ("User");

        // Ids start at 1 because 0 stands for a dismissed menu; the callback takes the 1 off
        // again.
        menu.addItem (i + 1, list[i], true, list[i] == current);
    }

    // A name that is not in the list has index -1, which is below any count, so only a listed user
    // preset can be deleted.
    if (current.isNotEmpty() && list.indexOf (current) >= numFactoryListed)
    {
        menu.addSeparator();
        menu.addItem (deleteItemId, "Delete \"" + current + "\"");
    }

    // The list and the name are captured by value, so an id still means the entry that the menu
    // showed, even if the presets change while it is open.
    showMenu (menu, presetsButton, presetButtonWidth,
              [this, list, current] (int id)
              {
                  if (id == deleteItemId)
                      note.show (proc.presets.deleteUserPreset (current).getErrorMessage());
                  else
                      proc.presets.loadPreset (list[id - 1]);

                  refreshPresetName();
              });
}

void HeaderBar::showSaveDialog()
{
    const auto current = proc.presets.getCurrentName();

    // Associated with the canvas, whose scale it takes as the tooltips do, and around whose middle it opens.
    saveDialog = std::make_unique<juce::AlertWindow> ("Save preset", "Choose a name:", juce::MessageBoxIconType::NoIcon,
                                                      getParentComponent());
    saveDialog->setLookAndFeel (&getLookAndFeel());
    // A factory preset's name is not offered for saving; the field then starts empty.
    saveDialog->addTextEditor (nameField, proc.presets.isFactoryPreset (current) ? juce::String() : current);
    saveDialog->getTextEditor (nameField)->setExplicitFocusOrder (1); // Or the buttons would get the typing.
    saveDialog->addButton ("Save", saveResult, juce::KeyPress (juce::KeyPress::returnKey));
    saveDialog->addButton ("Cancel", cancelResult, juce::KeyPress (juce::KeyPress::escapeKey));
    saveFailure.setLookAndFeel (&getLookAndFeel()); // So that it can measure its message before it joins the dialog.
    // The message line outlives each dialog, so what an earlier one left in it is cleared here.
    saveFailure.show ({});
    enterSaveDialog();
}

void HeaderBar::enterSaveDialog()
{
    // This object owns the dialog, so while the dialog exists, this does, and has not replaced it by another.
    const auto onDismissed = [this, dialog = SafePointer (saveDialog.get())] (int result)
    {
        if (dialog != nullptr)
            closeSaveDialog (result == saveResult);
    };

    // The last argument keeps JUCE from deleting the dialog on dismissal, since the unique_ptr
    // does that. The callback serves one dismissal only, so a dialog that stays has to come
    // through here again.
    saveDialog->enterModalState (true, juce::ModalCallbackFunction::create (onDismissed), false);
}

void HeaderBar::closeSaveDialog (bool shouldSave)
{
    // A failed save returns before the reset, so the dialog survives with its text; cancelling and
    // a successful save both go on to destroy it.
    if (shouldSave)
        if (const auto saved = proc.presets.saveUserPreset (saveDialog->getTextEditorContents (nameField));
            saved.failed())
            return keepSaveDialogSaying (saved.getErrorMessage());

    saveDialog.reset();
    refreshPresetName();
}

void HeaderBar::keepSaveDialogSaying (const juce::String& failure)
{
    // Laid out around the message off the screen, and shown afresh at its new size, since a window manager may give
    // a window on screen back its old size while its controls stand where the new one has them.
    saveDialog->removeFromDesktop();

    // Added afresh, so that the dialog is laid out again around the message, as wide as it needs.
    if (saveDialog->getNumCustomComponents() > 0)
        saveDialog->removeCustomComponent (0);

    saveFailure.show (failure);
    // The dialog reads the line's width as it is added, so the width must be set before that. The
    // dialog's own final width is known only afterwards, hence the second setSize: a dialog 500
    // wide gives a line of 400.
    saveFailure.setSize (saveFailure.widthOfMessage(), messageHeight);
    saveDialog->addCustomComponent (&saveFailure);
    saveFailure.setSize (saveDialog->proportionOfWidth (0.8f), messageHeight); // As wide as the field, and centred.

    saveDialog->addToDesktop();
    enterSaveDialog(); // With the name as it was typed, for another try.
}

void HeaderBar::showZoomMenu()
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("Window size");

    // The percentage serves as the item's id, so none may be 0. Zoom can also be dragged to values
    // between these, and one percent either way still counts: 124 to 126 tick 125.
    for (const auto percent : { 75, 100, 125, 150, 175, 200 })
        menu.addItem (percent, juce::String (percent) + " %", true, std::abs (zoomPercent() - percent) < 2);

    // A choice of 125 passes on 1.25. The owner must have set onZoomChosen by then, as it is
    // called without a check.
    showMenu (menu, zoomButton, 0, [this] (int percent) { onZoomChosen (static_cast<float> (percent) / 100.0f); });
}
} // namespace tsq
