/*
 * Shows which impulse response is loaded and where it stands in its folder, with a button on
 * either side to ask for a neighbour. The buttons only call onStep; the display changes when
 * tick() sees a new generation number in the cabinet. That tick gathers all the texts, and paint()
 * draws from them without touching the disk.
 */
#include "plugins/amp/ui/IRView.h"

#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace amp
{
namespace
{
// Gives "3 of 7" for the file at index 2 of seven, and "7 files" when the folder no longer
// contains it.
juce::String positionText (const juce::File& file, const juce::Array<juce::File>& folder)
{
    if (folder.isEmpty())
        return "In session";

    const auto index = folder.indexOf (file);
    const juce::String count (folder.size());
    return index < 0 ? count + " files" : juce::String (index + 1) + " of " + count;
}
} // namespace

IRView::IRView (KyrrelAudioProcessor& p) : processor (p)
{
    setupStepButton (prevButton, "prev", "Previous IR in this folder", -1);
    setupStepButton (nextButton, "next", "Next IR in this folder", +1);
}

void IRView::setupStepButton (juce::TextButton& button, const char* icon, const char* tooltip, int direction)
{
    button.getProperties().set (tsq::style::icon, icon);
    button.setTooltip (tooltip);
    // The button has no text of its own, so the title gives screen readers a name for it.
    button.setTitle (tooltip);
    button.onClick = [this, direction]
    {
        if (onStep != nullptr)
            onStep (direction);
    };
    addAndMakeVisible (button);
}

void IRView::resized()
{
    constexpr int buttonWidth = 46, gap = 2;

    // Both buttons take their height and place from the position text. In a view 400 wide the text
    // spans 142 to 258, the left button 94 to 140 and the right one 260 to 306.
    const auto between = positionArea().expanded (gap, 0);
    prevButton.setBounds (between.withWidth (buttonWidth).withRightX (between.getX()));
    nextButton.setBounds (between.withWidth (buttonWidth).withX (between.getRight()));
}

void IRView::tick()
{
    const auto& cabinet = processor.getCabinet();
    // Read ahead of the label: should the number move on in between, the next tick reads
    // everything again.
    const auto latest = cabinet.getUserIRGeneration();

    // Listing a folder is too slow to repeat at every tick, so an unchanged generation ends here.
    if (std::exchange (shownGeneration, latest) == latest)
        return;

    const auto ir = cabinet.getUserIRLabel();
    const auto file = ir.file();
    const auto folder = KyrrelAudioProcessor::filesBeside (file);

    texts = { .folderName = folder.isEmpty() ? juce::String() : file.getParentDirectory().getFileName(),
              .irName = ir.name,
              .position = ir.name.isEmpty() ? juce::String() : positionText (file, folder) };

    // A lone file has no neighbour to step to.
    prevButton.setEnabled (folder.size() >= 2);
    nextButton.setEnabled (folder.size() >= 2);
    repaint();
}

void IRView::paint (juce::Graphics& g)
{
    const auto& theme = tsq::themeOf (*this);
    const auto hasResponse = texts.irName.isNotEmpty();
    // The trimmed strip at the bottom keeps a long name clear of the position text and the
    // buttons.
    auto area = getLocalBounds().reduced (20, 14).withTrimmedBottom (44);

    tsq::paintScreen (g, *this);

    g.setColour (theme.trace.withAlpha (0.6f));
    // The names of the user's folder and file may be in any script.
    g.setFont (tsq::fontForUserText (*this, 15.0f, false));
    g.drawFittedText (texts.folderName.isEmpty() ? "Cabinet IR" : texts.folderName, area.removeFromTop (20),
                      juce::Justification::centred, 1);

    g.setColour (hasResponse ? theme.accent : theme.trace.withAlpha (0.8f));
    g.setFont (tsq::fontForUserText (*this, hasResponse ? 30.0f : 21.0f, true));
    // A long name may take two lines and be squeezed to 60 percent of its width before it is cut
    // short.
    g.drawFittedText (hasResponse ? texts.irName : "Open an IR or drop the file here", area,
                      juce::Justification::centred, 2, 0.6f);

    g.setColour (theme.trace);
    g.setFont (tsq::semiBoldFont (*this, 17.0f));
    g.drawText (texts.position, positionArea(), juce::Justification::centred, false);

    paintDropHighlight (g);
}
} // namespace amp
