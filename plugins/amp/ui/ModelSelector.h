#pragma once

#include "plugins/amp/PluginProcessor.h"
#include "plugins/amp/ui/Segments.h"

namespace amp
{
/** Chooses the model in two rows: the instrument above its three amplifiers. Each instrument remembers its own. */
class ModelSelector : public juce::Component
{
public:
    explicit ModelSelector (KyrrelAudioProcessor& p);

    void tick();
    void resized() override;

private:
    static constexpr int modelsPerInstrument = 3;

    int model() const { return processor.params.model.index (numModels); }
    int instrument() const { return model() / modelsPerInstrument; }
    void choose (int newModel);

    KyrrelAudioProcessor& processor;
    Segments instrumentTabs { 20.0f }, modelTabs { 17.0f };
    int lastModel = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModelSelector)
};
} // namespace amp
