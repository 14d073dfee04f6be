/*
 * Offers the amplifier models as two rows of tabs, instrument above and model below, over a single
 * model parameter. A click only writes the parameter; tick() notices the new value, whatever
 * changed it, and refreshes both rows.
 */
#include "plugins/amp/ui/ModelSelector.h"

#include "shared/ui/Gesture.h"

namespace amp
{
ModelSelector::ModelSelector (KyrrelAudioProcessor& p) : processor (p)
{
    instrumentTabs.setComponentID ("instrument");
    instrumentTabs.setTooltip ("Guitar or bass. Presets follow the instrument");
    instrumentTabs.onChange = [this] (int index)
    {
        // Returns to the model last used with that instrument. A click on the current instrument
        // changes nothing.
        if (index != instrument())
            choose (processor.lastModel[index]);
    };
    addAndMakeVisible (instrumentTabs);

    modelTabs.setComponentID (id::model);
    modelTabs.setTooltip ("Amplifier");
    modelTabs.onChange = [this] (int index) { choose (instrument() * modelsPerInstrument + index); };
    addAndMakeVisible (modelTabs);
}

void ModelSelector::resized()
{
    instrumentTabs.setBounds (getLocalBounds().removeFromTop (42));
    modelTabs.setBounds (getLocalBounds().removeFromBottom (38));
}

void ModelSelector::choose (int newModel)
{
    // Choosing the current model again makes no gesture.
    if (newModel != model())
        tsq::setAsGesture (*processor.apvts.getParameter (id::model), static_cast<float> (newModel));
}

void ModelSelector::tick()
{
    const auto now = model(); // Read once: automation may change it at any moment.

    if (std::exchange (lastModel, now) == now)
        return;

    const juce::StringArray guitarAmps { "Clean", "Crunch", "Lead" }, bassAmps { "Clean", "Tube", "Grind" };
    // The models are numbered instrument by instrument. With three to each, model 4 is row 1, tab
    // 1: the bass amp "Tube".
    const auto row = now / modelsPerInstrument;

    // Remembered here rather than on a click, so that models set by automation count too.
    processor.lastModel[row] = now;
    instrumentTabs.show ({ "Guitar", "Bass" }, row);
    modelTabs.show (row == 0 ? guitarAmps : bassAmps, now % modelsPerInstrument);
}
} // namespace amp
