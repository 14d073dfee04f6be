/*
 * Loads impulse responses by stepping through a folder or through a file chooser, and passes the
 * outcome to the message line. An empty message from the processor means success, which both ends
 * the search in step() and clears the line.
 */
#include "plugins/amp/ui/IRFileActions.h"

#include "plugins/amp/dsp/cabinet/IRFile.h"

namespace amp
{
void IRFileActions::step (int direction)
{
    const auto current = processor.currentIRFile();
    const auto files = KyrrelAudioProcessor::filesBeside (current);
    auto position = files.indexOf (current);

    // Stepping forwards needs no such care, as -1 + 1 already gives the first file.
    if (position < 0 && direction < 0) // The file has left its folder: start at that end.
        position = files.size();

    juce::String message = "The folder of this IR isn't available. Use Open to choose another.";

    // One attempt per file at most, so a folder of unreadable files can't loop for ever. An empty
    // folder skips the loop and leaves the message above. Among five files, +1 from index 4 wraps
    // to 0.
    for (int attempt = 0; attempt < files.size() && message.isNotEmpty(); ++attempt)
    {
        position = juce::negativeAwareModulo (position + direction, files.size());
        message = processor.loadIR (files[position]);
    }

    messageLine.show (message);
}

juce::File IRFileActions::chooserStart() const
{
    const auto current = processor.currentIRFile();
    return current != juce::File() ? current : juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

void IRFileActions::chooseIR()
{
    // The chooser answers later, so the callback holds a weak reference. A cancelled chooser
    // yields an empty file, which existsAsFile() turns away.
    const auto onIrChosen = [self = juce::WeakReference (this)] (const juce::FileChooser& closed)
    {
        if (const auto file = closed.getResult(); self != nullptr && file.existsAsFile())
            self->load (file);
    };

    // Turns a list such as a;b into *.a;*.b.
    const auto patterns = "*." + juce::String (irFileExtensions).replace (";", ";*.");
    // Kept as a member because launchAsync() returns at once and the chooser must outlive this
    // call.
    chooser = std::make_unique<juce::FileChooser> ("Open a cabinet IR", chooserStart(), patterns);
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                          onIrChosen);
}
} // namespace amp
