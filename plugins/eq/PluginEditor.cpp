/*
 * Lays out the equaliser's window and keeps it pointed at one selected band. A choice made in the
 * graph or in the chips ends in selectBand(), which passes it on to both, recolours the reduction
 * meter and replaces the band's controls. After that, tick() reads the processor to refresh the
 * meters and what is enabled.
 */
#include "plugins/eq/PluginEditor.h"

using namespace eq;

namespace
{
tsq::Theme themeZelm()
{
    return tsq::makeTheme ({ 0xfffafcfd, 0xffdfe7ec, 0x0d0c3444, 0x260c3444, 0xff10222b, 0xff536b77, 0xff0097b2,
                             0xff0c161b, 0xffc6e2ec, 0xff263840, 0xffffffff });
}

// The palette is made for the dark graph. On the light panels it needs toning down.
juce::Colour controlColour (int band) { return EQGraphView::bandColour (band).withMultipliedBrightness (0.88f); }
juce::Colour titleColour (int band) { return EQGraphView::bandColour (band).darker (0.35f); }
} // namespace

TirraneAudioProcessorEditor::TirraneAudioProcessorEditor (TirraneAudioProcessor& p)
    : EditorBase (p, "Tirrane", 1080, 660),
      tirrane (p)
{
    place (graph, { 20, 60, 1040, 390 });
    place (chips, { 17, 460, 1046, 34 });
    graph.onSelect = chips.onSelect = [this] (int band) { selectBand (band); };

    bandMeter.reduction = true;
    place (bandMeter, { 572, 538, 92, 8 });

    knob (id::outputGain, "Output", { 966, 528, 72, 104 }, "Final level");
    outMeter.vertical = true;
    place (outMeter, { 1042, 516, 6, 116 });

    applyTheme (themeZelm());
    // selectedBand is still -1 here, so this call gets past the early return and creates the
    // controls that refreshEnablement() dereferences.
    selectBand (firstBandThatIsOn());
    finishSetup();
}

int TirraneAudioProcessorEditor::firstBandThatIsOn() const
{
    for (int band = 0; band < numBands; ++band)
        if (tirrane.bandSettings (band).on)
            return band;

    return 0;
}

void TirraneAudioProcessorEditor::selectBand (int band)
{
    // The new band is stored before anything else happens, so a nested call for the same band
    // returns at once.
    if (std::exchange (selectedBand, band) == band)
        return;

    graph.setSelectedBand (band);
    chips.setSelectedBand (band);
    bandMeter.colour = controlColour (band);

    // The new controls are complete before the assignment destroys the old ones, so both sets
    // exist for a moment.
    controls = std::make_unique<BandControls> (*this, apvts, band, controlColour (band));
    refreshEnablement();
    canvas.repaint();
}

void TirraneAudioProcessorEditor::refreshEnablement() { controls->enableFor (tirrane.bandSettings (selectedBand)); }

void TirraneAudioProcessorEditor::paintCanvas (juce::Graphics& g)
{
    drawPanel (g, { 20, 504, 520, 138 }, bandName (selectedBand), titleColour (selectedBand));
    drawPanel (g, { 558, 504, 392, 138 }, "Dynamic");
    drawPanel (g, { 958, 504, 102, 138 }, "Out");
}

void TirraneAudioProcessorEditor::tick()
{
    graph.tick();
    chips.tick();
    refreshEnablement();

    bandMeter.update (tirrane.reductionDb (selectedBand));
    outMeter.updateFromPeak (tirrane.outputPeak);
}
