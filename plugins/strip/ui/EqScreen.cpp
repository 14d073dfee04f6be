/*
 * Keeps the equaliser screen in step with the parameters and turns the mouse into edits of them. A
 * drag writes to the gain and frequency parameters and does not move the point itself. The next
 * tick reads them back, finds that the picture differs from the shown one and repaints, so
 * automation and dragging reach the screen by the same path.
 */
#include "plugins/strip/ui/EqScreen.h"

namespace
{
constexpr float reachPx = 16.0f;
} // namespace

EqScreen::EqScreen (TessaroProcessor& p) : proc (p)
{
    addPoints (strip::purifyBands, strip::id::bypassPurify, true);
    addPoints (strip::highlighterBands, strip::id::bypassHighlighter, false);
    // Filled before the first paint: a default band has a null info, which drawing the curves
    // would follow.
    shown = currentPicture();
}

void EqScreen::addPoints (const strip::BandTable& bands, const char* bypassId, bool cut)
{
    // The parameters are dereferenced unchecked, so both ids of a band must exist in the tree.
    for (const auto& band : bands)
        points.push_back ({ .band = band,
                            .gain = *proc.apvts.getParameter (band.gainId),
                            .freq = *proc.apvts.getParameter (band.freqId),
                            .moduleBypass = { proc.apvts, bypassId },
                            .cut = cut });
}

strip::EqPicture EqScreen::currentPicture() const
{
    strip::EqPicture picture { .sampleRate = proc.getPreparedSampleRate() };

    // A point and its band share one index, so the points must not outnumber the 2 * numBands
    // slots.
    for (size_t i = 0; i < points.size(); ++i)
        picture.bands[i] = { .info = &points[i].band,
                             .cut = points[i].cut,
                             .isActive = ! points[i].moduleBypass.isOn(),
                             .freqHz = tsq::valueOf (points[i].freq),
                             .gainDb = tsq::valueOf (points[i].gain) };

    return picture;
}

void EqScreen::tick()
{
    const auto picture = currentPicture();

    if (std::exchange (shown, picture) != picture)
        repaint();
}

int EqScreen::pointAt (juce::Point<float> position) const
{
    const strip::EqAxes axes (*this);
    const auto picture = currentPicture();
    auto nearest = none;
    auto nearestDistance = reachPx;

    for (int i = 0; i < std::ssize (picture.bands); ++i)
    {
        // The comparison is strict: a point exactly 16 px away is out of reach, and of two equally
        // near the earlier one wins. Bypassed points can be grabbed too.
        if (const auto distance = picture.bands[i].positionOn (axes).getDistanceFrom (position);
            distance < nearestDistance)
        {
            nearest = i;
            nearestDistance = distance;
        }
    }

    return nearest;
}

void EqScreen::setHover (int index)
{
    if (std::exchange (hover, index) == index)
        return;

    setMouseCursor (hover == none ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
    repaint();
}

void EqScreen::mouseMove (const juce::MouseEvent& e) { setHover (pointAt (e.position)); }
void EqScreen::mouseExit (const juce::MouseEvent&) { setHover (none); }

void EqScreen::mouseDown (const juce::MouseEvent& e)
{
    drag = pointAt (e.position);

    if (drag != none)
        gesture.begin ({ &points[drag].gain, &points[drag].freq });
}

void EqScreen::mouseDrag (const juce::MouseEvent& e)
{
    if (drag == none)
        return;

    // The parameters' ranges keep the point within its band, and on its side of the 0 dB line.
    const strip::EqAxes axes (*this);
    gesture.set (points[drag].freq, axes.frequency.hzAt (e.position.x));
    // On a screen 224 px high, a decibel takes (112 - 12) / 20 = 5 px, so a pointer at y = 62 asks
    // for (112 - 62) / 5 = 10 dB.
    gesture.set (points[drag].gain, axes.gainDbAt (e.position.y));
}

void EqScreen::mouseUp (const juce::MouseEvent&)
{
    gesture.end();

    // If the released point is also the hovered one it stays highlighted, and nothing needs
    // repainting.
    if (std::exchange (drag, none) != hover)
        repaint();
}

void EqScreen::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (const auto index = pointAt (e.position); index != none)
    {
        tsq::resetAsGesture (points[index].gain);
        tsq::resetAsGesture (points[index].freq);
    }
}
