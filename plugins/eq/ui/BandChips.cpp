/*
 * Draws the row of chips and turns clicks into selections and on/off switches. tick() copies what
 * the chips show from the processor into a cache, and painting reads that cache and the selected
 * band. A double-click writes a parameter and leaves the picture alone, which follows at a later
 * tick. The highlight moves when setSelectedBand() is called, not on the click itself.
 */
#include "plugins/eq/ui/BandChips.h"

#include "plugins/eq/ui/EQGraphView.h"
#include "shared/ui/Gesture.h"
#include "shared/ui/Look.h"

using namespace eq;

namespace
{
constexpr float inset = 9.0f, dotSize = 18.0f, dotGap = 6.0f, badgeWidth = 10.0f;
constexpr juce::uint32 soloBadgeColour = 0xffe0a800;
} // namespace

BandChips::BandChips (const TirraneAudioProcessor& p) : processor (p)
{
    setTooltip ("Click to select a band. Double-click to turn it on or off");
}

void BandChips::setSelectedBand (int band)
{
    selectedBand = band;
    repaint();
}

void BandChips::tick()
{
    for (int band = 0; band < numBands; ++band)
    {
        const auto settings = processor.bandSettings (band);
        const Chip chip { settings.freqHz, settings.on, settings.solo, settings.dynamic };

        // Stores the new chip and compares the old one with it. The loop goes on after a
        // difference, so the whole cache is fresh before the next paint.
        if (std::exchange (shown[band], chip) != chip)
            repaint();
    }
}

// With ten bands in 500 pixels, x = 120 gives 1200 / 500, which is band 2 counted from zero. The
// lower bound on the width avoids a division by zero before layout, and the limit keeps the right
// edge, x = 500, in the last band.
int BandChips::bandAt (int x) const { return juce::jlimit (0, numBands - 1, x * numBands / std::max (getWidth(), 1)); }

void BandChips::mouseDown (const juce::MouseEvent& e)
{
    if (onSelect != nullptr)
        onSelect (bandAt (e.x));
}

void BandChips::mouseDoubleClick (const juce::MouseEvent& e)
{
    const auto band = bandAt (e.x);
    // Bypass is the opposite of on, so a band that is on gets 1 and one that is off gets 0.
    tsq::setAsGesture (processor.bandParameter (band, id::bypass), processor.bandSettings (band).on ? 1.0f : 0.0f);
}

void BandChips::paint (juce::Graphics& g)
{
    auto row = getLocalBounds().toFloat();
    const auto slotWidth = row.getWidth() / numBands;

    for (int band = 0; band < numBands; ++band)
        paintChip (g, band, row.removeFromLeft (slotWidth).reduced (2.5f, 0.75f));
}

void BandChips::paintChip (juce::Graphics& g, int band, juce::Rectangle<float> bounds) const
{
    const auto& theme = tsq::themeOf (*this);

    g.setColour (band == selectedBand ? theme.screen : theme.panel);
    g.fillRoundedRectangle (bounds, 6.0f);

    if (band == selectedBand)
    {
        g.setColour (EQGraphView::bandColour (band));
        g.drawRoundedRectangle (bounds.reduced (0.75f), 5.5f, 1.8f);
    }

    auto content = bounds.reduced (inset, 0.0f);
    // removeFromLeft() also shortens the content, so the texts begin where the dot ends.
    paintDot (g, band, content.removeFromLeft (dotSize).withSizeKeepingCentre (dotSize, dotSize));
    paintTexts (g, band, content.withTrimmedLeft (dotGap));
}

void BandChips::paintDot (juce::Graphics& g, int band, juce::Rectangle<float> dot) const
{
    const auto& theme = tsq::themeOf (*this);
    const auto colour = EQGraphView::bandColour (band);

    if (shown[band].on)
    {
        g.setColour (colour);
        g.fillEllipse (dot);
    }
    else
    {
        g.setColour (colour.withAlpha (0.75f));
        g.drawEllipse (dot.reduced (0.8f), 1.5f);
    }

    // On a filled dot the number takes the screen colour to stand out; on a hollow one it takes
    // the band's colour if selected, and is dim otherwise.
    g.setColour (shown[band].on ? theme.screen : band == selectedBand ? colour : theme.textDim);
    g.setFont (tsq::semiBoldFont (*this, 14.0f));
    g.drawText (juce::String (band + 1), dot, juce::Justification::centred, false);
}

void BandChips::paintTexts (juce::Graphics& g, int band, juce::Rectangle<float> area) const
{
    const auto& theme = tsq::themeOf (*this);
    const auto& chip = shown[band];

    g.setColour ((band == selectedBand ? theme.trace : theme.text).withMultipliedAlpha (chip.on ? 1.0f : 0.55f));
    g.setFont (chip.on ? tsq::semiBoldFont (*this, 15.0f) : tsq::mediumFont (*this, 15.0f));
    g.drawText (tsq::textHz (chip.freqHz), area, juce::Justification::centredLeft, false);

    // There is room for one badge, and solo wins over dynamic.
    if (chip.solo || chip.dynamic)
    {
        g.setColour (chip.solo ? juce::Colour (soloBadgeColour) : EQGraphView::bandColour (band));
        g.setFont (tsq::semiBoldFont (*this, 13.0f));
        g.drawText (chip.solo ? "S" : "D", area.removeFromRight (badgeWidth), juce::Justification::centredRight, false);
    }
}
