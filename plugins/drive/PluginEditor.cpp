/*
 * Lays out the saturator's window: a band screen between two meters, and below it a row of equal
 * panels with the controls for each band. Positions are written once for the first band and
 * shifted for the others, both when controls are placed and when the panels are painted. The
 * controls are bound to parameters by ID, while the tick passes the processor's meter readings on.
 */
#include "plugins/drive/PluginEditor.h"

using namespace drive;

namespace
{
constexpr PerBand<const char*> bandTitles { "Lows", "Low Mids", "Mids", "High Mids", "Highs" };

tsq::Theme themeZelm()
{
    return tsq::makeTheme ({ 0xff2d2f38, 0xff1d1e25, 0x12ffffff, 0x26ffffff, 0xfff3f3f7, 0xff9a9cab, 0xffffa51f,
                             0xff121319, 0xffd2d4e0, 0xff474a56, 0xfff6f6fa });
}

/** Moves a rectangle from the first band's panel to this band's. */
juce::Rectangle<int> inPanel (int band, juce::Rectangle<int> bounds)
{
    // Panels are 152 wide, which leaves gaps of 8. Band 4 starts at 92 + 640 = 732 and ends at
    // 884, level with the band screen's right edge.
    constexpr int panelPitch = 160;
    return bounds.translated (band * panelPitch, 0);
}
} // namespace

SorvaneAudioProcessorEditor::SorvaneAudioProcessorEditor (SorvaneAudioProcessor& p)
    : EditorBase (p, "SORVANE", 980, 610),
      sorvane (p)
{
    bandScreen.setTooltip ("Drag the dividers to move the crossovers. Double-click to reset");
    place (bandScreen, { 92, 62, 792, 152 });

    inMeter.vertical = outMeter.vertical = true;
    place (inMeter, { 42, 62, 10, 152 });
    place (outMeter, { 928, 62, 10, 152 });

    for (int band = 0; band < numBands; ++band)
        addBandControls (band);

    knob (id::inputGain, "Input", { 12, 232, 70, 98 }, "Level into the distortion");
    knob (id::outputGain, "Output", { 898, 232, 70, 98 }, "Final level");

    applyTheme (themeZelm());
    finishSetup();
}

void SorvaneAudioProcessorEditor::addBandControls (int band)
{
    const auto colour = BandScreen::bandColour (band);

    typeBoxes.push_back (
        std::make_unique<tsq::ChoiceBox> (apvts, id::bandType (band), "Type of distortion for this band"));
    place (*typeBoxes.back(), inPanel (band, { 102, 262, 132, 28 }));
    place (*curves.emplace_back (std::make_unique<CurveView> (apvts, band)), inPanel (band, { 102, 298, 132, 62 }));

    // knob() returns the control it made, so all three can take the band's colour in one go.
    for (auto* control : { knob (id::bandDrive (band), "Drive", inPanel (band, { 118, 370, 100, 118 }),
                                 "Amount of distortion. At 0 the band passes untouched"),
                           knob (id::bandMix (band), "Mix", inPanel (band, { 104, 496, 60, 86 }), "Clean / distorted"),
                           knob (id::bandGain (band), "Level", inPanel (band, { 172, 496, 60, 86 }), "Band level") })
        control->slider.setColour (juce::Slider::rotarySliderFillColourId, colour);

    // The parameter is true when the band is off, while the button stands for power, so it is
    // marked as inverted.
    auto* power = toggle (id::bandBypass (band), {}, inPanel (band, { 210, 233, 24, 24 }), "Band on / off");
    power->getProperties().set (tsq::style::power, true);
    power->getProperties().set (tsq::style::inverted, true);
    power->setColour (juce::ToggleButton::tickColourId, colour);
}

void SorvaneAudioProcessorEditor::paintCanvas (juce::Graphics& g)
{
    for (int band = 0; band < numBands; ++band)
    {
        drawPanel (g, inPanel (band, { 92, 226, 152, 366 }), {});

        g.setColour (BandScreen::bandColour (band));
        g.setFont (look.fonts->get (18.0f, true));
        // The title's box ends at x 204 in the first panel, short of the power button at 210.
        g.drawText (bandTitles[band], inPanel (band, { 104, 234, 100, 22 }), juce::Justification::centredLeft, false);
    }
}

void SorvaneAudioProcessorEditor::tick()
{
    bandScreen.tick (sorvane.bandMeters);

    for (auto& curve : curves)
        curve->tick();

    inMeter.updateFromPeak (sorvane.inputPeak);
    outMeter.updateFromPeak (sorvane.outputPeak);
}
