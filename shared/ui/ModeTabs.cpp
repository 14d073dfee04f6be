#include "shared/ui/ModeTabs.h"

#include "shared/ui/Look.h"

namespace tsq
{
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
    selected = juce::roundToInt (choice);
    repaint();

    if (onChange != nullptr)
        onChange (selected);
}

int ModeTabs::indexAt (int x) const
{
    const auto count = static_cast<int> (items.size());
    return juce::jlimit (0, count - 1, count * x / std::max (getWidth(), 1));
}

void ModeTabs::setHover (int index)
{
    if (std::exchange (hover, index) != index)
        repaint();
}

void ModeTabs::mouseDown (const juce::MouseEvent& e)
{
    if (const auto index = indexAt (e.x); index != selected)
        attachment.setValueAsCompleteGesture (static_cast<float> (index));
}

void ModeTabs::paint (juce::Graphics& g)
{
    const auto& theme = themeOf (*this);
    auto remaining = getLocalBounds().toFloat();
    const auto tabWidth = remaining.getWidth() / static_cast<float> (items.size());

    g.setColour (theme.panel);
    g.fillRoundedRectangle (remaining.reduced (0.75f), 7.0f);

    for (int i = 0; i < static_cast<int> (items.size()); ++i)
    {
        const auto cell = remaining.removeFromLeft (tabWidth).reduced (3.0f);

        if (i == selected || i == hover)
        {
            g.setColour (i == selected ? theme.accent : theme.outline);
            g.fillRoundedRectangle (cell, 5.0f);
        }

        paintTexts (g, items[i], cell, i == selected ? theme.accent.contrasting (0.95f) : theme.text);
    }
}

void ModeTabs::paintTexts (juce::Graphics& g, const Item& item, juce::Rectangle<float> cell, juce::Colour colour) const
{
    constexpr float gap = 7.0f;

    const auto labelFont = semiBoldFont (*this, 17.0f), subFont = mediumFont (*this, 15.0f);
    const auto labelWidth = textWidth (labelFont, item.label), subWidth = textWidth (subFont, item.sub);
    auto group = cell.withSizeKeepingCentre (labelWidth + gap + subWidth, cell.getHeight());

    g.setColour (colour);
    g.setFont (labelFont);
    g.drawText (item.label, group.removeFromLeft (labelWidth + 1.0f), juce::Justification::centredLeft, false);

    g.setColour (colour.withMultipliedAlpha (0.72f));
    g.setFont (subFont);
    g.drawText (item.sub, group.removeFromRight (subWidth + 2.0f), juce::Justification::centredLeft, false);
}
} // namespace tsq
