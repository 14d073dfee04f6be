#pragma once

#include "tests/support/Product.h"

namespace test
{
/** A shipped VST3 bundle, loaded from the build folder and reached through a host's interface alone. */
class HostedBundle : private juce::AudioPlayHead
{
public:
    /** Throws if the bundle does not load. */
    explicit HostedBundle (const Product& row);

    /** False if the plug-in refuses the layout. */
    [[nodiscard]] bool prepare (const Setup& setup);

    /** Gives each parameter the value that it has in an instance of the linked code. */
    void copyParametersFrom (const Host& linked);

    Audio play (const Audio& input, const Audio& key = {});

    /** Shows the editor in a window of its own, which closes with this object. */
    juce::Component& openWindow();

    const Product& product;
    juce::PluginDescription description;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    std::optional<double> bpm;

private:
    juce::Optional<PositionInfo> getPosition() const override { return positionAt (bpm); }

    Setup current;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace test
