#pragma once

#include "shared/processor/TessaroProcessor.h"
#include "shared/ui/MessageLine.h"
#include "shared/ui/Toggle.h"

namespace tsq
{
/** The buttons across the top of every editor, and what they do: presets, zoom, undo and bypass.
    Clicks between the buttons pass through to whatever a plug-in has put there. */
class HeaderBar : public juce::Component
{
public:
    static constexpr int height = 56;

    explicit HeaderBar (TessaroProcessor& processor);

    /** Follows the processor: what can be undone, the preset's name, the zoom. Counts down the note's time. */
    void refresh();
    void refreshPresetName();

    void resized() override;

    /** Called with the scale that was picked from the zoom menu. */
    std::function<void (float)> onZoomChosen;

    Toggle bypassButton;
    juce::TextButton undoButton, redoButton, prevButton, nextButton, presetsButton, saveButton, zoomButton;

    /** Says for some seconds why a preset could not be deleted. Wider than the header has room for, it lies over the
        top of the canvas, where the editor places it above everything else. */
    MessageLine note { MessageLine::Ground::own };
    juce::Rectangle<int> noteBounds() const;

private:
    void addButton (juce::TextButton& button, const char* tooltip, std::function<void()> onClick);
    void setupHeaderButton (juce::TextButton& button, const char* icon, const char* tooltip,
                            std::function<void()> onClick);

    void stepPreset (int delta);
    void showPresetMenu();
    void showSaveDialog();
    void enterSaveDialog();
    void closeSaveDialog (bool shouldSave);
    void keepSaveDialogSaying (const juce::String& failure);
    void showZoomMenu();
    void showMenu (juce::PopupMenu& menu, juce::Component& target, int minimumWidth,
                   std::function<void (int)> onChoice);
    int zoomPercent() const;

    TessaroProcessor& proc;
    MessageLine saveFailure; // In the dialog, which does not own it, and goes first.
    std::unique_ptr<juce::AlertWindow> saveDialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderBar)
};
} // namespace tsq
