/*
 * Binds a row of tabs to a parameter, which holds the choice. A click only writes the parameter;
 * the selection follows when the attachment reports the new value to show, so host automation and
 * clicks take the same path.
 */
#include "shared/ui/ModeTabs.h"

#include "shared/ui/Look.h"

namespace tsq
{
// The parameter must exist, as the pointer to it is dereferenced at once.
ModeTabs::ModeTabs (juce::AudioProcessorValueTreeState& state, const juce::String& paramID, std::vector<Item> tabs)
    : items (std::move (tabs)),
      attachment (*state.getParameter (paramID), [this] (float choice) { show (choice); })
{
    setComponentID (paramID);
    setWantsKeyboardFocus (false);
    sendInitialUpdate();
}

void ModeTabs::show (float choice)
{
    select (juce::roundToInt (choice));

    if (onChange != nullptr)
        onChange (getSelected());
}

void ModeTabs::tabClicked (int index)
{
    // Clicking the selected tab again records no gesture.
    if (index != getSelected())
        attachment.setValueAsCompleteGesture (static_cast<float> (index));
}

void ModeTabs::paintTexts (juce::Graphics& g, int index, juce::Rectangle<float> cell, juce::Colour colour) const
{
    constexpr float gap = 7.0f;

    const auto& item = items[index];
    const auto labelFont = semiBoldFont (*this, 17.0f), subFont = mediumFont (*this, 15.0f);
    const auto labelWidth = textWidth (labelFont, item.label), subWidth = textWidth (subFont, item.sub);
    // Centres label and sub-label as one group. The extra 1 and 2 pixels below come out of the
    // gap, so rounding does not clip the texts.
    auto group = cell.withSizeKeepingCentre (labelWidth + gap + subWidth, cell.getHeight());

    g.setColour (colour);
    g.setFont (labelFont);
    g.drawText (item.label, group.removeFromLeft (labelWidth + 1.0f), juce::Justification::centredLeft, false);

    g.setColour (colour.withMultipliedAlpha (0.72f));
    g.setFont (subFont);
    g.drawText (item.sub, group.removeFromRight (subWidth + 2.0f), juce::Justification::centredLeft, false);
}
} // namespace tsq
