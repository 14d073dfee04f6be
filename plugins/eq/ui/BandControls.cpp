/*
 * Ties a band's controls to its parameters and lays them out at fixed places on the editor's
 * canvas. The constructor does the binding, the placing and the colouring once. After that,
 * enableFor() adjusts which controls respond, and has to be called again when the band's settings
 * change.
 */
#include "plugins/eq/ui/BandControls.h"

#include "plugins/eq/Parameters.h"

namespace eq
{
namespace
{
// Acts on a change alone, so frequent calls with the same state cause no repaints.
void setKnobEnabled (tsq::Knob& knob, bool isEnabled)
{
    if (knob.slider.isEnabled() != isEnabled)
    {
        knob.slider.setEnabled (isEnabled);
        knob.repaint(); // Its caption dims too.
    }
}
} // namespace

BandControls::BandControls (tsq::EditorBase& editor, juce::AudioProcessorValueTreeState& state, int band,
                            juce::Colour colour)
    : typeBox (state, bandID (band, id::type), "Filter type"),
      targetBox (state, bandID (band, id::target), "Which part of the signal this band works on"),
      freqKnob (state, bandID (band, id::freq), "Freq", "Centre or corner frequency"),
      gainKnob (state, bandID (band, id::gain), "Gain", "Boost or cut"),
      qKnob (state, bandID (band, id::q), "Q", "Width of the band: higher is narrower"),
      thresholdKnob (state, bandID (band, id::threshold), "Threshold",
                     "Level inside this band where it starts to duck"),
      rangeKnob (state, bandID (band, id::range), "Range", "The most it can turn down"),
      attackKnob (state, bandID (band, id::attack), "Attack", "How fast it turns down"),
      releaseKnob (state, bandID (band, id::release), "Release", "How fast it comes back"),
      onToggle (state, bandID (band, id::bypass), {}, "Band on / off"),
      soloToggle (state, bandID (band, id::solo), "Solo", "Hear only what lives in this band"),
      dynamicToggle (state, bandID (band, id::dynamic), "Dynamic",
                     "The band turns down only when its own range gets loud")
{
    editor.place (typeBox, { 34, 540, 116, 28 });
    editor.place (targetBox, { 34, 576, 116, 28 });

    const auto placeKnobs = [&] (std::initializer_list<tsq::Knob*> row, int x, int width, int gap)
    {
        for (auto* knob : row)
        {
            // The exchange places the knob at the present x and moves x on for the next. The first
            // row thus starts at 168, 254 and 340, and the second at 674, 742, 810 and 878.
            knob->slider.setColour (juce::Slider::rotarySliderFillColourId, colour);
            editor.place (*knob, { std::exchange (x, x + width + gap), 528, width, 104 });
        }
    };

    placeKnobs ({ &freqKnob, &gainKnob, &qKnob }, 168, 80, 6);
    placeKnobs ({ &thresholdKnob, &rangeKnob, &attackKnob, &releaseKnob }, 674, 66, 2);
    thresholdKnob.slider.getProperties().set (tsq::style::fromEnd, true);

    editor.place (onToggle, { 504, 510, 24, 24 });
    editor.place (soloToggle, { 438, 550, 88, 28 });
    editor.place (dynamicToggle, { 572, 552, 92, 28 });
    // This toggle is bound to bypass, where 1 means off, the reverse of a lit power button; hence
    // the inverted mark.
    onToggle.getProperties().set (tsq::style::power, true);
    onToggle.getProperties().set (tsq::style::inverted, true);

    for (auto* toggle : { &onToggle, &soloToggle, &dynamicToggle })
        toggle->setColour (juce::ToggleButton::tickColourId, colour);
}

// Changes whether controls respond, not their values, so a band that moves to a type without gain
// and back still has its old gain. Frequency, Q, type, target, solo and the power button are left
// alone, and the four dynamics knobs follow ducks() rather than the type alone.
void BandControls::enableFor (const BandSettings& settings)
{
    setKnobEnabled (gainKnob, hasGain (settings.type));
    dynamicToggle.setEnabled (hasGain (settings.type));

    for (auto* knob : { &thresholdKnob, &rangeKnob, &attackKnob, &releaseKnob })
        setKnobEnabled (*knob, settings.ducks());
}
} // namespace eq
