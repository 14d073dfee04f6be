#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace amp
{
/** A view that takes one impulse-response file, and lights up while such a file is dragged over it. */
class IRDropView : public juce::Component, public juce::FileDragAndDropTarget
{
public:
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray&, int, int) override { setDragOver (true); }
    void fileDragExit (const juce::StringArray&) override { setDragOver (false); }
    void filesDropped (const juce::StringArray& files, int, int) override;

    std::function<void (const juce::File&)> onFileDropped;

protected:
    /** The last step of a subclass's paint(). */
    void paintDropHighlight (juce::Graphics& g) const;

private:
    void setDragOver (bool isOver);

    bool dragOver = false;
};
} // namespace amp
