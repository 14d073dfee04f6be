/*
 * Builds a band's menu and carries out what is picked. The settings are read once to label and
 * tick the items, and each choice is encoded as an item number. The menu opens asynchronously, and
 * its callback hands the number to carryOut(), which decodes it and writes the parameters as
 * gestures.
 */
#include "plugins/eq/ui/BandMenu.h"

#include "shared/ui/Gesture.h"

namespace eq
{
namespace
{
// Zero stays unused because JUCE returns it when the menu is dismissed, and carryOut() then does
// nothing. Types have the numbers 10 to 19, so an eleventh type would be taken for a target.
enum Item
{
    onOffItem = 1,
    soloItem,
    dynamicItem,
    resetItem,
    firstTypeItem = 10,
    firstTargetItem = 20
};

// Relies on a choice's position in the list being its parameter value, both for the tick and when
// carryOut() subtracts the first number again.
juce::PopupMenu choicesOf (const juce::RangedAudioParameter& parameter, int firstItem)
{
    juce::PopupMenu menu;
    const auto names = parameter.getAllValueStrings();

    for (int i = 0; i < names.size(); ++i)
        menu.addItem (firstItem + i, names[i], true, i == juce::roundToInt (tsq::valueOf (parameter)));

    return menu;
}

/** Leaves the band on or off as it is. */
void resetBand (const TirraneAudioProcessor& processor, int band)
{
    for (const auto* name : { id::type, id::target, id::freq, id::gain, id::q, id::solo, id::dynamic, id::threshold,
                              id::range, id::attack, id::release })
        tsq::resetAsGesture (processor.bandParameter (band, name));
}

// Tests the ranges from the top down: 22 sets target 2, and 13 sets type 3. Solo and dynamic flip
// the value found at the moment of the pick, not the one the menu showed.
void carryOut (int item, const TirraneAudioProcessor& processor, int band, bool wasOn)
{
    const auto set = [&] (const char* name, int value)
    { tsq::setAsGesture (processor.bandParameter (band, name), static_cast<float> (value)); };

    if (item >= firstTargetItem)
        set (id::target, item - firstTargetItem);
    else if (item >= firstTypeItem)
        set (id::type, item - firstTypeItem);
    else if (item == onOffItem)
        set (id::bypass, wasOn); // What the item said, whatever automation has done since.
    else if (item == soloItem)
        set (id::solo, ! processor.bandSettings (band).solo);
    else if (item == dynamicItem)
        set (id::dynamic, ! processor.bandSettings (band).dynamic);
    else if (item == resetItem)
        resetBand (processor, band);
}
} // namespace

void showBandMenu (juce::Component& owner, const TirraneAudioProcessor& processor, int band)
{
    const auto settings = processor.bandSettings (band);

    juce::PopupMenu menu;
    menu.setLookAndFeel (&owner.getLookAndFeel());
    menu.addSectionHeader (bandName (band));
    menu.addItem (onOffItem, settings.on ? "Turn off" : "Turn on");
    menu.addItem (soloItem, "Solo", true, settings.solo);
    menu.addItem (dynamicItem, "Dynamic", hasGain (settings.type), settings.dynamic);
    menu.addSeparator();
    menu.addSubMenu ("Type", choicesOf (processor.bandParameter (band, id::type), firstTypeItem));
    menu.addSubMenu ("Channel", choicesOf (processor.bandParameter (band, id::target), firstTargetItem));
    menu.addSeparator();
    menu.addItem (resetItem, "Reset band");

    // The processor is captured by reference and the owner check is all that guards it, so the
    // owner must not outlive the processor.
    menu.showMenuAsync (
        juce::PopupMenu::Options().withMousePosition(),
        [safeOwner = juce::Component::SafePointer (&owner), &processor, band, wasOn = settings.on] (int item)
        {
            if (safeOwner != nullptr)
                carryOut (item, processor, band, wasOn);
        });
}
} // namespace eq
