/*
 * Finds a product's VST3 bundle in the build folder, makes an instance of it and drives that
 * through JUCE's host classes. prepare() stores the accepted setup in current, and play() works by
 * it, so a successful prepare() has to come before the first play().
 */
#include "tests/bundles/HostedBundle.h"

namespace test
{
HostedBundle::HostedBundle (const Product& row) : product (row)
{
    // A path from the build is UTF-8: a juce::String made from its bytes alone would take each byte for a character.
    const auto bundles = juce::File (juce::String::fromUTF8 (TSQ_BUNDLE_FOLDER))
                             .findChildFiles (juce::File::findDirectories, true, product.name + ".vst3");

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    // If no folder was found, getFirst() gives an empty path, and the count below then throws.
    format.findAllTypesForFile (types, bundles.getFirst().getFullPathName());

    if (types.size() != 1)
        throw std::runtime_error ("No bundle holds exactly one " + product.name.toStdString());

    description = *types.getFirst();
    instance = format.createInstanceFromDescription (description, current.rate, current.blockSize);

    if (instance == nullptr)
        throw std::runtime_error ("The bundle makes no instance of " + product.name.toStdString());

    instance->setPlayHead (this);
}

bool HostedBundle::prepare (const Setup& setup)
{
    instance->releaseResources();

    // A refusal leaves current as it was and the instance released, so another prepare() must
    // succeed before it plays.
    if (! applyLayout (*instance, setup))
        return false;

    current = setup;
    instance->prepareToPlay (setup.rate, setup.blockSize);
    return true;
}

void HostedBundle::copyParametersFrom (const Host& linked)
{
    for (const auto* parameter : linked.base().getParameters())
        instance->getParameters()[parameter->getParameterIndex()]->setValue (parameter->getValue());

    play (silence (1)); // VST3 carries parameter changes with the audio.
}

Audio HostedBundle::play (const Audio& input, const Audio& key)
{
    return playThrough (*instance, current, input, key, current.blockSize);
}

juce::Component& HostedBundle::openWindow()
{
    // The editor is declared after the instance, so it is destroyed first.
    editor.reset (instance->createEditorIfNeeded());

    if (editor == nullptr)
        throw std::runtime_error (product.name.toStdString() + " has no editor");

    editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    editor->setVisible (true);
    return *editor;
}
} // namespace test
