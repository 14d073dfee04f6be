#pragma once

#include "plugins/amp/PluginProcessor.h"
#include "shared/ui/MessageLine.h"

namespace amp
{
/** The three ways to load an impulse response: by dropping, stepping or choosing its file.
    A failure puts its message on the line, and a success clears it. */
class IRFileActions
{
public:
    IRFileActions (KyrrelAudioProcessor& p, tsq::MessageLine& line) : processor (p), messageLine (line) {}

    void load (const juce::File& file) { messageLine.show (processor.loadIR (file)); }

    /** Loads the next (+1) or previous (-1) file of the folder, past any that fail and around its ends. */
    void step (int direction);

    void chooseIR();
    juce::File chooserStart() const;

private:
    KyrrelAudioProcessor& processor;
    tsq::MessageLine& messageLine;
    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_WEAK_REFERENCEABLE (IRFileActions)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IRFileActions)
};
} // namespace amp
