/*
 * Accepts a single impulse-response file by drag and drop and hands it to a callback, without
 * loading it. Entering and leaving drags switch a flag that paintDropHighlight() turns into a
 * glow.
 */
#include "plugins/amp/ui/IRDropView.h"

#include "plugins/amp/dsp/cabinet/IRFile.h"
#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace amp
{
bool IRDropView::isInterestedInFileDrag (const juce::StringArray& files)
{
    // The extensions form one list separated by semicolons, which hasFileExtension() checks entry
    // by entry.
    return files.size() == 1 && juce::File (files[0]).hasFileExtension (irFileExtensions);
}

void IRDropView::filesDropped (const juce::StringArray& files, int, int)
{
    // Comes ahead of the callback, so the highlight goes out even when no handler is set.
    setDragOver (false);

    if (onFileDropped != nullptr && files.size() == 1)
        onFileDropped (juce::File (files[0]));
}

void IRDropView::setDragOver (bool isOver)
{
    dragOver = isOver;
    repaint();
}

void IRDropView::paintDropHighlight (juce::Graphics& g) const
{
    if (! dragOver)
        return;

    const auto accent = tsq::themeOf (*this).accent;
    const auto bounds = getLocalBounds().toFloat();

    g.setColour (accent.withAlpha (0.18f));
    g.fillRoundedRectangle (bounds, tsq::screenCorner);
    g.setColour (accent);
    // Drawn one pixel inside the bounds, so the outer half of the two-pixel stroke isn't clipped.
    g.drawRoundedRectangle (bounds.reduced (1.0f), tsq::screenCorner, 2.0f);
}
} // namespace amp
