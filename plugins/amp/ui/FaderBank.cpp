/*
 * Draws the graphic equaliser as a row of faders and lets the mouse edit them, while the true
 * gains live in the plugin's parameters. The mouse handlers write to those parameters, and
 * update() then moves a separate set of shown gains towards them, one step per call, repainting
 * when something has changed. Painting reads only the shown gains and flags, so a change from
 * elsewhere glides into place while a dragged fader follows at once. Drawing and hit-testing share
 * the same plot geometry. A drag depends on mouseDown() having stored the band and its starting
 * gain.
 */
#include "plugins/amp/ui/FaderBank.h"

#include "plugins/amp/dsp/engine/GraphicEq.h"
#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace amp
{
namespace
{
constexpr float rangeDb = 12.0f;
constexpr float snapDb = 0.35f;
constexpr float fineDragRatio = 0.2f;
// The share of the remaining way that a fader covers in each update(). From 0 towards 6 dB it
// shows 2.7, then about 4.2, then about 5.0.
constexpr float easing = 0.45f;
// Easing alone would only creep ever closer to the target; within this distance the fader lands on
// it exactly, and the repaints stop.
constexpr float settledDb = 0.05f;
constexpr float lineOverhang = 4.0f; // Grid and response start this far left of the first band.
} // namespace

FaderBank::FaderBank (KyrrelAudioProcessor& p) : params (p.params)
{
    for (int band = 0; band < numGeqBands; ++band)
        bands[band] = p.apvts.getParameter (id::geq[band]);

    setTooltip ("Drag a fader. Double-click returns it to zero");
}

void FaderBank::update()
{
    // A copy of all that update() can change, compared at the end so that an idle bank costs no
    // repaint.
    const auto before = std::tuple (bass, eqOn, shownDb);
    bass = isBass (params.getModel());
    eqOn = params.geqOn.isOn();

    for (int band = 0; band < numGeqBands; ++band)
    {
        const auto targetDb = tsq::valueOf (*bands[band]);
        const auto wayDb = targetDb - shownDb[band];
        // The dragged band skips the easing and takes its parameter's value directly.
        shownDb[band] = band == dragBand || std::abs (wayDb) < settledDb ? targetDb : shownDb[band] + easing * wayDb;
    }

    if (before != std::tuple (bass, eqOn, shownDb))
        repaint();
}

void FaderBank::flatten()
{
    // Only the parameters change here; the faders glide to zero over the following calls of
    // update().
    for (auto* band : bands)
        tsq::setAsGesture (*band, 0.0f);
}

juce::String FaderBank::labelOf (int band) const
{
    return isActive (band) ? tsq::textDb (shownDb[band])
                           : tsq::frequencyGridLabel (juce::roundToInt (GraphicEq::hz (band, bass)));
}

juce::Rectangle<float> FaderBank::plot() const
{
    // The margins are top, left, bottom and right. The left one holds the dB figures of the grid
    // and the bottom one the labels, so paintGrid() and paintLabel() rely on these sizes.
    return juce::BorderSize (22.0f, 54.0f, 34.0f, 18.0f).subtractedFrom (getLocalBounds().toFloat());
}

float FaderBank::bandWidth() const { return (plot().getWidth() - lineOverhang) / numGeqBands; }

float FaderBank::xFor (int band) const
{
    return plot().getX() + lineOverhang + bandWidth() * (static_cast<float> (band) + 0.5f);
}

// The source range runs from +12 down to -12 because y grows downwards: +12 dB lies at the top of
// the plot.
float FaderBank::yFor (float db) const { return juce::jmap (db, rangeDb, -rangeDb, plot().getY(), plot().getBottom()); }

int FaderBank::bandAt (float x) const
{
    // The inverse of xFor(), with each band owning its full width. The limit sends a point in the
    // margins to the first or last band, so the result is always a valid index.
    return juce::jlimit (0, numGeqBands - 1, static_cast<int> ((x - plot().getX() - lineOverhang) / bandWidth()));
}

void FaderBank::setHover (int band)
{
    if (std::exchange (hoverBand, band) != band)
        repaint();
}

void FaderBank::mouseExit (const juce::MouseEvent&)
{
    // A drag may leave the component, and its band keeps the hover until the button is released.
    if (dragBand == noBand)
        setHover (noBand);
}

void FaderBank::mouseDown (const juce::MouseEvent& e)
{
    dragBand = bandAt (e.position.x);
    // Taken from the parameter, since the shown gain may still be on its way there.
    dragStartDb = tsq::valueOf (*bands[dragBand]);
    drag.begin ({ bands[dragBand] });
    repaint();
}

void FaderBank::mouseDrag (const juce::MouseEvent& e)
{
    if (dragBand == noBand)
        return;

    const auto isFine = e.mods.isCommandDown();
    // The full 24 dB span the height of the plot, so the cap stays under the mouse. With a plot
    // 240 pixels high, a pixel is worth 0.1 dB, or 0.02 dB in a fine drag.
    const auto dbPerPixel = (isFine ? fineDragRatio : 1.0f) * 2.0f * rangeDb / plot().getHeight();
    // Measured from the start of the drag rather than from the last event, so neither snapping nor
    // the limits build up an error. Moving up gives a negative distance, hence the minus.
    const auto db = dragStartDb - dbPerPixel * static_cast<float> (e.getDistanceFromDragStartY());

    drag.set (*bands[dragBand], ! isFine && std::abs (db) < snapDb ? 0.0f : juce::jlimit (-rangeDb, rangeDb, db));
    update(); // The fader must not trail the mouse by a tick.
}

void FaderBank::mouseUp (const juce::MouseEvent&)
{
    drag.end();
    dragBand = noBand;
    repaint();
}

void FaderBank::mouseDoubleClick (const juce::MouseEvent& e) { drag.set (*bands[bandAt (e.position.x)], 0.0f); }

void FaderBank::paint (juce::Graphics& g)
{
    const auto accent = tsq::themeOf (*this).accent;
    const auto strength = eqOn ? 1.0f : 0.45f;
    const auto line = responseLine();

    // The response line, closed along 0 dB, so that boost fills downwards and cut fills upwards to
    // the zero line.
    auto area = line;
    area.lineTo (plot().getRight(), yFor (0.0f));
    area.lineTo (plot().getX(), yFor (0.0f));
    area.closeSubPath();

    // The order sets the layers: the fill lies under the slots, the line crosses over them, and
    // the caps cover the line.
    tsq::paintScreen (g, *this);
    paintGrid (g);
    g.setColour (accent.withAlpha (0.16f * strength));
    g.fillPath (area);
    paintSlots (g);
    g.setColour (accent.withAlpha (strength));
    g.strokePath (line, tsq::roundStroke (2.0f));

    for (int band = 0; band < numGeqBands; ++band)
    {
        paintCap (g, band);
        paintLabel (g, band);
    }
}

juce::Path FaderBank::responseLine() const
{
    // Joins the fader positions with a smooth curve; the filters' actual response is not computed.
    // Level stretches lead in from the left edge to the first fader and out from the last one to
    // the right edge.
    juce::Path line;
    line.startNewSubPath (plot().getX(), yFor (shownDb.front()));

    const auto easeTo = [&line] (float x, float y) // Level at both ends, so the line never overshoots a fader.
    {
        const auto from = line.getCurrentPosition();
        // Both control points sit halfway across at the heights of the two ends. Between faders at
        // 0 and 6 dB the curve passes 3 dB at the midpoint.
        const auto midX = 0.5f * (from.x + x);
        line.cubicTo (midX, from.y, midX, y, x, y);
    };

    for (int band = 0; band < numGeqBands; ++band)
        easeTo (xFor (band), yFor (shownDb[band]));

    easeTo (plot().getRight(), yFor (shownDb.back()));
    return line;
}

void FaderBank::paintGrid (juce::Graphics& g) const
{
    const auto trace = tsq::themeOf (*this).trace;
    g.setFont (tsq::mediumFont (*this, 14.5f));

    for (const auto db : { 12, 6, 0, -6, -12 })
    {
        const auto y = yFor (static_cast<float> (db));

        g.setColour (trace.withAlpha (db == 0 ? 0.28f : 0.09f));
        g.fillRect (plot().withY (y - 0.5f).withHeight (1.0f));
        g.setColour (trace.withAlpha (0.55f));
        g.drawText ((db > 0 ? "+" : "") + juce::String (db), juce::Rectangle (8.0f, y - 9.0f, 36.0f, 18.0f),
                    juce::Justification::centredRight, false);
    }
}

void FaderBank::paintSlots (juce::Graphics& g) const
{
    for (int band = 0; band < numGeqBands; ++band)
    {
        // Starting from zero width puts xFor() at the centre: the slot becomes 6 pixels wide and
        // reaches 5 pixels past the plot at both ends.
        const auto slot = plot().withX (xFor (band)).withWidth (0.0f).expanded (3.0f, 5.0f);

        g.setColour (juce::Colours::black.withAlpha (0.6f));
        g.fillRoundedRectangle (slot, 3.0f);
        g.setColour (tsq::themeOf (*this).outline);
        g.drawRoundedRectangle (slot, 3.0f, 1.0f);
    }
}

void FaderBank::paintCap (juce::Graphics& g, int band) const
{
    constexpr float corner = 4.0f;

    const auto& theme = tsq::themeOf (*this);
    const auto cap = juce::Rectangle (46.0f, 20.0f).withCentre ({ xFor (band), yFor (shownDb[band]) });
    // Blends towards the screen colour instead of lowering the alpha, which would let the slot and
    // the line show through the cap.
    const auto dimmed = [&] (juce::Colour colour)
    { return colour.interpolatedWith (theme.screen, eqOn ? 0.0f : 0.4f); };

    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.fillRoundedRectangle (cap.translated (0.0f, 3.0f), corner);

    g.setGradientFill (
        juce::ColourGradient::vertical (dimmed (theme.knobBody.brighter (isActive (band) ? 0.25f : 0.0f)),
                                        dimmed (theme.knobBody.darker (0.28f)), cap));
    g.fillRoundedRectangle (cap, corner);

    g.setColour (theme.knobPointer);
    g.fillRect (cap.withSizeKeepingCentre (34.0f, 2.0f));
}

void FaderBank::paintLabel (juce::Graphics& g, int band) const
{
    const auto& theme = tsq::themeOf (*this);

    g.setColour (isActive (band) ? theme.accent : theme.trace.withAlpha (eqOn ? 1.0f : 0.7f));
    g.setFont (tsq::semiBoldFont (*this, 17.0f));
    g.drawText (labelOf (band), juce::Rectangle (xFor (band) - 45.0f, plot().getBottom() + 8.0f, 90.0f, 20.0f),
                juce::Justification::centred, false);
}
} // namespace amp
