/*
 * Plots one band's output for steady inputs from -1 to 1, using the settings held in `shown`.
 * tick() polls the parameters and has to be called regularly, as nothing else updates `shown`
 * after construction; paint() then has curve() compute the path afresh.
 */
#include "plugins/drive/ui/CurveView.h"

#include "plugins/drive/dsp/Shapers.h"
#include "plugins/drive/ui/BandScreen.h"
#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace
{
constexpr int numSegments = 120;
constexpr float smallestScale = 0.2f; // Lets a heavily squashed curve look it.
constexpr float marginX = 10.0f, marginY = 7.0f, crossHairMargin = 5.0f;

float positionOf (int point) { return static_cast<float> (point) / numSegments; }
} // namespace

CurveView::CurveView (const juce::AudioProcessorValueTreeState& state, int bandIndex)
    : parameters (state, bandIndex),
      band (bandIndex),
      shown (parameters.get())
{
}

void CurveView::tick()
{
    const auto settings = parameters.get();

    // Stores the new settings and compares the old ones with them in one step.
    if (std::exchange (shown, settings) != settings)
        repaint();
}

juce::Path CurveView::curve() const
{
    const auto snapshot = drive::BandSnapshot::of (shown);
    std::array<float, numSegments + 1> outputs {};
    auto scale = smallestScale;

    for (int point = 0; point <= numSegments; ++point)
    {
        // Points 0, 60 and 120 stand for inputs of -1, 0 and 1. The outputs are kept because the
        // scale is known only after the last one.
        outputs[point] = drive::transfer (snapshot, 2.0f * positionOf (point) - 1.0f);
        scale = std::max (scale, std::abs (outputs[point]));
    }

    const auto plot = getLocalBounds().toFloat().reduced (marginX, marginY);
    // Pixels count downwards, so an output equal to the scale lands at the top, zero in the
    // middle. A curve peaking at 0.1 is divided by 0.2 and fills half the height.
    const auto pixelOf = [&] (int point)
    { return plot.getRelativePoint (positionOf (point), 0.5f - 0.5f * outputs[point] / scale); };

    juce::Path path;
    path.startNewSubPath (pixelOf (0));

    for (int point = 1; point <= numSegments; ++point)
        path.lineTo (pixelOf (point));

    return path;
}

void CurveView::paint (juce::Graphics& g)
{
    const auto& theme = tsq::themeOf (*this);
    const auto cross = getLocalBounds().toFloat().reduced (crossHairMargin);

    tsq::paintScreen (g, *this);

    g.setColour (theme.trace.withAlpha (0.1f));
    g.fillRect (cross.withX (cross.getCentreX()).withWidth (1.0f));
    g.fillRect (cross.withY (cross.getCentreY()).withHeight (1.0f));

    // A bypassed band has no wet share, so its curve is a straight diagonal, drawn dimmed.
    g.setColour (shown.bypassed ? theme.textDim : BandScreen::bandColour (band));
    g.strokePath (curve(), { 2.0f, juce::PathStrokeType::curved });
}
