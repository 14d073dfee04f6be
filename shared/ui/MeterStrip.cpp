/*
 * Smooths a level or a gain reduction over time and paints it as a bar. update turns decibels into
 * a share of the strip from 0 to 1, moves level and peak by one step and repaints if needed; paint
 * only reads them. The speeds are per call, so they depend on how often the owner calls.
 */
#include "shared/ui/MeterStrip.h"

#include "shared/dsp/Numeric.h"
#include "shared/ui/Look.h"

namespace tsq
{
namespace
{
constexpr float barFallPerTick = 0.18f;   // Of the remaining distance.
constexpr float peakFallPerTick = 0.006f; // Of the strip.
constexpr float hotFrom = 0.78f;          // Where a level bar starts to turn red.
constexpr juce::uint32 hotColour = 0xffff4040;
constexpr float markerThickness = 1.5f;
} // namespace

void MeterStrip::update (float db)
{
    // A level of -15 dB gives 0.75, and a reduction of 6 dB out of 24 gives 0.25.
    const auto reading = reduction ? db / rangeDb : (db + levelRangeDb) / levelRangeDb;
    const auto target = juce::jlimit (0.0f, 1.0f, finiteOrZero (reading));
    // Rises at once and falls gradually: from 1 towards 0, the next step is 0.82.
    const auto next = target > level ? target : level + (target - level) * barFallPerTick;

    peak = std::max (peak - peakFallPerTick, next);

    // The second condition keeps repainting while the marker is still falling above a bar at rest.
    if (std::abs (next - level) > 0.0005f || peak > next + 0.001f)
    {
        level = next;
        repaint();
    }
}

void MeterStrip::updateFromPeak (float linearPeak) { update (gainToDb (linearPeak)); }

juce::Point<float> MeterStrip::pointAlong (float share) const
{
    // Relative y grows downwards, so a vertical strip inverts the share to fill from the bottom.
    return getLocalBounds().toFloat().getRelativePoint (vertical ? 0.0f : share, vertical ? 1.0f - share : 0.0f);
}

void MeterStrip::paint (juce::Graphics& g)
{
    const auto& theme = themeOf (*this);
    const auto area = getLocalBounds().toFloat();
    const auto barColour = colour.isTransparent() ? theme.accent : colour;

    juce::Path outline;
    outline.addRoundedRectangle (area, std::min (0.4f * std::min (area.getWidth(), area.getHeight()), 3.0f));
    g.reduceClipRegion (outline);
    g.fillAll (theme.outline);

    if (reduction)
        g.setColour (barColour);
    else
        g.setGradientFill ({ barColour, pointAlong (hotFrom), juce::Colour (hotColour), pointAlong (1.0f), false });

    g.fillRect (vertical ? area.withTop (pointAlong (level).y) : area.withRight (pointAlong (level).x));

    if (! reduction && peak > 0.01f)
    {
        const auto marker = pointAlong (peak);
        g.setColour (theme.text.withAlpha (0.8f));
        g.fillRect (vertical ? area.withY (marker.y).withHeight (markerThickness)
                             : area.withX (marker.x - markerThickness).withWidth (markerThickness));
    }
}
} // namespace tsq
