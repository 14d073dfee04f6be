/*
 * Shows the gain reduction on one of two faces. tick moves shownDb towards the incoming reduction,
 * by a share of the distance for the ladder or as a damped spring for the needle, and asks for a
 * repaint if it moved visibly. paint only reads shownDb and draws the chosen face. The ballistics
 * count ticks rather than time, so a different tick rate changes their speed.
 */
#include "plugins/comp/ui/GrMeter.h"

#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace
{
// Must stay at 23.5 or more, or the ladder's last light could not come on.
constexpr float maxDb = 24.0f;
constexpr float smallestVisibleDb = 0.005f;

// All for one tick.
constexpr float ladderRise = 0.8f, ladderFall = 0.25f;
// Low enough in damping to overshoot a little before settling. The inertia must stay below 1, or
// the swing would not die away.
constexpr float needleInertia = 0.62f, needleSpring = 0.2f;

struct Step
{
    int db;
    juce::uint32 colour;
};

constexpr juce::uint32 green = 0xff34d399, amber = 0xfffbbf24, red = 0xfff43f5e;
// In rising order, drawn from top to bottom in rows of equal height although the decibel steps
// widen.
constexpr Step steps[] { { 1, green }, { 2, green },  { 3, green },  { 4, green }, { 6, green },
                         { 8, amber }, { 10, amber }, { 14, amber }, { 18, red },  { 24, red } };

/** The needle's scale runs from right to left, and gives the first decibels the most room. */
struct Dial
{
    static constexpr float fullScaleDb = 20.0f, hotFromDb = 10.0f;
    static constexpr float halfSweep = 0.55f, taper = 0.75f;
    static constexpr float endStop = 1.05f; // Of the full scale.

    /** In radians, clockwise from straight up. */
    static float angleFor (float db)
    {
        // 0 dB gives 0.55, at the right, and 20 dB gives -0.55, at the left. The taper puts 5 dB
        // at about 0.16, already more than a third of the way across. Beyond 21 dB the angle stays
        // put. A negative db would give NaN, which the clamp in tick prevents.
        return halfSweep - 2.0f * halfSweep * std::pow (std::min (db / fullScaleDb, endStop), taper);
    }

    juce::Point<float> pointAt (float db, float beyondScale) const
    {
        return pivot.getPointOnCircumference (radius + beyondScale, angleFor (db));
    }

    /** From this mark to the end of the scale. */
    juce::Path arcFrom (float db, float beyondScale) const
    {
        // Goes clockwise, from the end of the scale at the left back to the mark at its right.
        juce::Path arc;
        arc.addCentredArc (pivot.x, pivot.y, radius + beyondScale, radius + beyondScale, 0.0f, angleFor (fullScaleDb),
                           angleFor (db), true);
        return arc;
    }

    juce::Point<float> pivot;
    float radius = 0.0f;
};

void paintScale (juce::Graphics& g, const Dial& dial, const tsq::Theme& theme)
{
    g.setColour (theme.trace.withAlpha (0.85f));
    g.strokePath (dial.arcFrom (0.0f, 0.0f), juce::PathStrokeType (1.5f));
    g.setColour (tsq::readableAccent (theme));
    // Centred 3 pixels further out, this stroke covers 1.25 to 4.75 and so clears the scale's own
    // line, which ends at 0.75.
    g.strokePath (dial.arcFrom (Dial::hotFromDb, 3.0f), juce::PathStrokeType (3.5f));

    g.setColour (theme.trace);

    for (const auto db : { 0.0f, 1.0f, 3.0f, 5.0f, 7.0f, 10.0f, 20.0f })
    {
        g.drawLine ({ dial.pointAt (db, 0.0f), dial.pointAt (db, 8.0f) }, 1.5f);
        g.drawText (juce::String (juce::roundToInt (db)),
                    juce::Rectangle (26.0f, 14.0f).withCentre (dial.pointAt (db, 17.0f)), juce::Justification::centred,
                    false);
    }
}

void paintNeedle (juce::Graphics& g, const Dial& dial, float db, juce::Colour colour)
{
    const juce::Point shadowOffset (2.0f, 2.5f);
    const auto tip = dial.pointAt (db, 5.0f);

    // The shadow goes first, so that the needle covers it where they overlap.
    g.setColour (juce::Colours::black.withAlpha (0.18f));
    g.drawLine ({ dial.pivot + shadowOffset, tip + shadowOffset }, 2.2f);
    g.setColour (colour);
    g.drawLine ({ dial.pivot, tip }, 1.8f);
    g.fillEllipse (tsq::circleAround (dial.pivot, 15.0f));
}
} // namespace

void GrMeter::setFace (Face newFace)
{
    // shownDb stays, so the new face carries on from the same reading.
    face = newFace;
    repaint();
}

void GrMeter::tick (float reductionDb)
{
    const auto before = shownDb;
    const auto distance = std::clamp (reductionDb, 0.0f, maxDb) - shownDb;

    if (face == Face::needle)
    {
        // From rest towards 10 dB, the first tick moves 0.2 * 10 = 2 dB. The second has a velocity
        // of 0.62 * 2 + 0.2 * 8 = 2.84 and reaches 4.84.
        velocity = needleInertia * velocity + needleSpring * distance;
        shownDb = std::clamp (shownDb + velocity, 0.0f, maxDb);
    }
    else
    {
        // Quick to rise and slow to fall: from 0 towards 10 dB it shows 8 after one tick, from 10
        // towards 0 it shows 7.5.
        shownDb += distance * (distance > 0.0f ? ladderRise : ladderFall);
    }

    if (std::abs (shownDb - before) > smallestVisibleDb)
        repaint();
}

void GrMeter::paint (juce::Graphics& g)
{
    tsq::paintScreen (g, *this);

    if (face == Face::ladder)
        paintLadder (g);
    else
        paintDial (g);
}

void GrMeter::paintLadder (juce::Graphics& g) const
{
    auto rows = getLocalBounds().toFloat().reduced (0.0f, 10.0f);
    const auto pitch = rows.getHeight() / std::size (steps);

    for (const auto& step : steps)
    {
        const auto row = rows.removeFromTop (pitch);
        const auto bar = row.withTrimmedLeft (46.0f).withTrimmedRight (16.0f).reduced (0.0f, 2.5f);
        // Lights half a decibel early: 3.6 dB lights the steps up to 4, 3.4 dB only those up to 3.
        const auto isLit = shownDb >= static_cast<float> (step.db) - 0.5f;
        const juce::Colour colour (step.colour);

        // The glow lies under the bar, so it must be painted before it.
        if (isLit)
        {
            g.setColour (colour.withAlpha (0.22f));
            g.fillRoundedRectangle (bar.expanded (3.0f), 5.0f);
        }

        g.setColour (colour.withAlpha (isLit ? 1.0f : 0.1f));
        g.fillRoundedRectangle (bar, 2.5f);

        g.setColour (tsq::themeOf (*this).trace.withAlpha (isLit ? 1.0f : 0.55f));
        g.setFont (isLit ? tsq::semiBoldFont (*this, 13.0f) : tsq::mediumFont (*this, 13.0f));
        g.drawText (juce::String (-step.db), row.withX (8.0f).withWidth (28.0f), juce::Justification::centredRight,
                    false);
    }
}

void GrMeter::paintDial (juce::Graphics& g) const
{
    const auto& theme = tsq::themeOf (*this);
    const auto bounds = getLocalBounds().toFloat();
    const auto lamp = bounds.getRelativePoint (0.5f, 1.0f);
    // Whatever the height, the top of the arc lies 58 pixels below the upper edge, which leaves
    // room for the marks and numbers. The height must exceed 70 pixels for the radius to be
    // positive.
    const Dial dial { .pivot = lamp.translated (0.0f, -12.0f), .radius = bounds.getHeight() - 70.0f };

    tsq::clipToScreen (g, *this);
    // A radial glow, brightest at the bottom centre and gone at the distance of the top edge.
    g.setGradientFill (
        { juce::Colours::white.withAlpha (0.35f), lamp, juce::Colours::transparentWhite, lamp.withY (0.0f), true });
    g.fillRect (bounds);

    g.setFont (tsq::semiBoldFont (*this, 14.0f));
    paintScale (g, dial, theme);

    g.setColour (theme.trace.withAlpha (0.65f));
    g.setFont (tsq::mediumFont (*this, 14.0f));
    g.drawText ("dB reduction", bounds.withY (0.52f * bounds.getHeight()).withHeight (18.0f),
                juce::Justification::centred, false);

    // Last, so that the needle passes over the scale and the caption.
    paintNeedle (g, dial, shownDb, theme.trace);
}
