// The graph's mouse. It edits parameters, never the picture, which follows at the next tick.

#include "plugins/eq/ui/BandMenu.h"
#include "plugins/eq/ui/EQGraphView.h"

using namespace eq;

namespace
{
// In pixels.
constexpr float reach = 15.0f;
constexpr float unselectedPenalty = 4.0f, bypassedPenalty = 8.0f;
constexpr float travelToDoubleQ = 45.0f;
constexpr int dragThreshold = 2;

constexpr float qPerWheelTurn = 1.2f; // As a natural logarithm.

/** The band with the lowest finite cost, the first of equals; or -1. */
template <typename Cost>
int cheapestBand (Cost costOf)
{
    auto cheapest = -1;
    auto lowest = INFINITY;

    for (int band = 0; band < numBands; ++band)
        if (const auto cost = costOf (band); cost < lowest)
        {
            cheapest = band;
            lowest = cost;
        }

    return cheapest;
}
} // namespace

int EQGraphView::bandAt (juce::Point<float> position) const
{
    return cheapestBand (
        [&] (int band)
        {
            const auto distance = position.getDistanceFrom (nodePosition (band));

            if (distance > reach)
                return INFINITY;

            if (band == selectedBand)
                return distance;

            return distance + (processor.bandSettings (band).on ? unselectedPenalty : bypassedPenalty);
        });
}

void EQGraphView::select (int band) const
{
    if (onSelect != nullptr)
        onSelect (band);
}

/** Within the drag's gesture if that holds the parameter, and as a gesture of its own if not. */
void EQGraphView::write (int band, const char* name, float value) const
{
    drag.set (processor.bandParameter (band, name), value);
}

/** Makes this height stand for the dragged band's present Q. */
void EQGraphView::anchorQ (float y)
{
    dragStartQ = processor.bandSettings (dragBand).q;
    dragStartY = y;
}

void EQGraphView::mouseMove (const juce::MouseEvent& e)
{
    hoverBand = bandAt (e.position);
    setMouseCursor (hoverBand >= 0 ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
}

void EQGraphView::mouseExit (const juce::MouseEvent&) { hoverBand = -1; }

void EQGraphView::mouseDown (const juce::MouseEvent& e)
{
    const auto band = bandAt (e.position);

    if (band < 0)
        return;

    select (band);

    if (e.mods.isPopupMenu())
    {
        showBandMenu (*this, processor, band);
        return;
    }

    drag.end(); // A second finger may press before the first lets go.
    dragBand = band;
    anchorQ (e.position.y);
}

void EQGraphView::beginDrag()
{
    const auto settings = processor.bandSettings (dragBand);

    if (! settings.on)
        write (dragBand, id::bypass, 0.0f);

    dragsQ = ! hasGain (settings.type);
    drag.begin ({ &processor.bandParameter (dragBand, id::freq),
                  &processor.bandParameter (dragBand, dragsQ ? id::q : id::gain) });
}

void EQGraphView::mouseDrag (const juce::MouseEvent& e)
{
    if (dragBand < 0 || (! drag.isOpen() && e.getDistanceFromDragStart() < dragThreshold))
        return;

    if (! drag.isOpen())
        beginDrag();

    write (dragBand, id::freq, geometry.hzAt (e.position.x));

    if (dragsQ)
        write (dragBand, id::q,
               juce::jlimit (minQ, maxQ, dragStartQ * std::exp2 ((dragStartY - e.position.y) / travelToDoubleQ)));
    else
        write (dragBand, id::gain, geometry.gainDbAt (e.position.y));
}

void EQGraphView::mouseUp (const juce::MouseEvent&)
{
    drag.end();
    dragBand = -1;
}

void EQGraphView::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (const auto band = bandAt (e.position); band >= 0)
        write (band, id::type,
               static_cast<float> ((static_cast<int> (processor.bandSettings (band).type) + 1) % numTypes));
    else
        addBandAt (e.position);
}

/** Takes the free band that is nearest in frequency, which tends to keep the numbers in order. */
void EQGraphView::addBandAt (juce::Point<float> position)
{
    const auto band = cheapestBand (
        [&] (int i) { return processor.bandSettings (i).on ? INFINITY : std::abs (nodePosition (i).x - position.x); });

    if (band < 0)
        return;

    write (band, id::type, static_cast<float> (EQBandType::Bell));
    write (band, id::freq, geometry.hzAt (position.x));
    write (band, id::gain, geometry.gainDbAt (position.y));
    write (band, id::bypass, 0.0f);
    select (band);
}

void EQGraphView::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    const auto band = dragBand >= 0 ? dragBand : bandAt (e.position);

    if (band < 0)
        return;

    const auto turn = wheel.isReversed ? -wheel.deltaY : wheel.deltaY;
    const auto q = juce::jlimit (minQ, maxQ, processor.bandSettings (band).q * std::exp (qPerWheelTurn * turn));
    const auto setQ = [&] { write (band, id::q, q); };
    wheelBurst.turn (e, setQ, band);

    if (band == dragBand) // Or the next move of a pass filter would undo the turn.
        anchorQ (e.position.y);
}
