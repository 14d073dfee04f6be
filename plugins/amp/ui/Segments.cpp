/*
 * Holds the texts that the tab strip counts and draws, and hands clicks on to the owner's
 * callback.
 */
#include "plugins/amp/ui/Segments.h"

#include "shared/ui/Look.h"

namespace amp
{
void Segments::show (const juce::StringArray& newItems, int newSelected)
{
    select (newSelected);

    // Owners may call this repeatedly: equal texts cause no repaint here.
    if (items != newItems)
    {
        items = newItems;
        repaint();
    }
}

void Segments::tabClicked (int index)
{
    // Calling an empty std::function would throw.
    if (onChange != nullptr)
        onChange (index);
}

void Segments::paintTexts (juce::Graphics& g, int index, juce::Rectangle<float> cell, juce::Colour colour) const
{
    g.setColour (colour);
    g.setFont (tsq::semiBoldFont (*this, textSize));
    g.drawText (items[index], cell, juce::Justification::centred, false);
}
} // namespace amp
