/*
 * Paints the equaliser's graph: both spectra, the response curves and the bands' points. tick()
 * advances the analyser and asks for a repaint, and the paint reads the bands from the processor
 * again, so a parameter change shows without any notification. The geometry set in resized() turns
 * frequency and gain into pixels for all the layers, and the selected, hovered and dragged bands
 * decide which points stand out.
 */
#include "plugins/eq/ui/EQGraphView.h"

#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

using namespace eq;

namespace
{
constexpr PerBand<juce::uint32> palette { 0xff16c2dc, 0xffff3f97, 0xffff9a2e, 0xff9a7bff, 0xff8bd02f,
                                          0xffff6258, 0xff4ea3ff, 0xffcf6bea, 0xffffc93c, 0xff2fd6a3 };

constexpr float spectrumRangeDb = 84.0f;
constexpr float spectrumRestsAt = 1.02f; // Of the plot's height: just below it.
} // namespace

EQGraphView::EQGraphView (TirraneAudioProcessor& p) : processor (p), analyser (p.analyserFeed), wheelBurst (p)
{
    setTooltip ("Drag a point to shape it. Wheel: Q. Double-click a point: next type. "
                "Double-click empty space: new band. Right-click: menu");
    addAndMakeVisible (grid);
}

// An index out of range takes the colour of the nearest end.
juce::Colour EQGraphView::bandColour (int band) { return juce::Colour (palette[juce::jlimit (0, numBands - 1, band)]); }

void EQGraphView::setSelectedBand (int band)
{
    selectedBand = band;
    repaint();
}

void EQGraphView::tick()
{
    analyser.tick (processor.getPreparedSampleRate());
    repaint();
}

void EQGraphView::resized()
{
    geometry = GraphGeometry (getLocalBounds());
    grid.setBounds (getLocalBounds());
}

// A type without gain sits on the 0 dB line, whatever its gain parameter holds. The mouse's hit
// test uses this position too, so a point is picked where it is drawn.
juce::Point<float> EQGraphView::nodePosition (int band) const
{
    const auto settings = processor.bandSettings (band);
    return { geometry.xFor (settings.freqHz), geometry.yFor (hasGain (settings.type) ? settings.gainDb : 0.0f) };
}

PerBand<ShownBand> EQGraphView::readBands() const
{
    PerBand<ShownBand> bands;

    for (int band = 0; band < numBands; ++band)
    {
        const auto settings = processor.bandSettings (band);
        // A band that does not duck gets a reduction of zero, so it has no halo.
        bands[band] = { settings, settings.ducks() ? processor.reductionDb (band) : 0.0f };
    }

    return bands;
}

// Runs after the grid, a child component, has been painted, and so draws on top of it. The curves
// are updated from the same snapshot that the points get, before anything is drawn.
void EQGraphView::paintOverChildren (juce::Graphics& g)
{
    const auto bands = readBands();
    curves.update (bands, selectedBand, geometry, processor.getPreparedSampleRate());

    tsq::clipToScreen (g, *this);
    paintSpectra (g);
    curves.paint (g, bandColour (selectedBand));
    paintNodes (g, bands);
}

juce::Path EQGraphView::spectrumPath (const SpectrumAnalyser::Spectrum& spectrum) const
{
    // A bin at -42 dB lies halfway down and one at -84 dB on the bottom edge; quieter ones rest at
    // 1.02 of the height, and those above 0 dB stop at the top.
    const auto yOf = [&] (int bin)
    { return juce::jlimit (0.0f, spectrumRestsAt, -spectrum[bin] / spectrumRangeDb) * geometry.plotHeight; };

    juce::Path path;
    path.startNewSubPath (0.0f, yOf (0));

    // Bins are spread evenly, from the left edge for the first to the right edge for the last.
    for (int bin = 1; bin < SpectrumAnalyser::numBins; ++bin)
        path.lineTo (geometry.width * static_cast<float> (bin) / (SpectrumAnalyser::numBins - 1), yOf (bin));

    return path;
}

void EQGraphView::paintSpectra (juce::Graphics& g) const
{
    constexpr juce::uint8 inputAlpha = 0x38, outputTopAlpha = 0x6b, outputBottomAlpha = 0x0d;
    const auto& theme = tsq::themeOf (*this);
    const auto bottom = geometry.plotHeight;

    // Without this, a silent spectrum would lie across the frequency labels.
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (getLocalBounds().withHeight (static_cast<int> (bottom)));

    g.setColour (theme.trace.withAlpha (inputAlpha));
    g.strokePath (spectrumPath (analyser.preSpectrum), juce::PathStrokeType (1.0f));

    // The output is an area, not a line, so its path is closed along the bottom, beyond both sides
    // by the overhang.
    auto output = spectrumPath (analyser.postSpectrum);
    output.lineTo (geometry.width + GraphGeometry::overhang, bottom);
    output.lineTo (-GraphGeometry::overhang, bottom);
    output.closeSubPath();

    // Full strength holds down to a tenth of the height and fades from there to the bottom.
    g.setGradientFill (juce::ColourGradient::vertical (theme.accent.withAlpha (outputTopAlpha), 0.1f * bottom,
                                                       theme.accent.withAlpha (outputBottomAlpha), bottom));
    g.fillPath (output);
}

void EQGraphView::paintNodes (juce::Graphics& g, const PerBand<ShownBand>& bands) const
{
    const auto nodeOf = [&] (int band) -> BandNode
    {
        return { .number = band + 1,
                 .band = bands[band],
                 .centre = nodePosition (band),
                 .colour = bandColour (band),
                 .isSelected = band == selectedBand,
                 .isEmphasised = band == selectedBand || band == hoverBand || band == dragBand };
    };

    // Stacked as the mouse favours them.
    for (const auto on : { false, true })
        for (int band = 0; band < numBands; ++band)
            if (band != selectedBand && bands[band].settings.on == on)
                nodeOf (band).paint (g, *this);

    // Comes last to lie on top of the others, which is why the loop leaves it out.
    nodeOf (selectedBand).paint (g, *this);

    // Drawn after all the points, so that none covers it. The dragged band goes before the hovered
    // one, and -1 in both means no label.
    if (const auto band = dragBand >= 0 ? dragBand : hoverBand; band >= 0)
        nodeOf (band).paintReadout (g, *this);
}
