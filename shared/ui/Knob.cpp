/*
 * Combines a rotary slider, a value label that can be typed into and a painted name into one
 * control for a parameter. A change of the slider's value refreshes the label and then calls
 * onChange; typed text goes the other way, through the slider to the parameter. An ID without a
 * parameter leaves a slider that is attached to nothing, which is why the other methods check the
 * pointer.
 */
#include "shared/ui/Knob.h"

#include "shared/ui/Look.h"

namespace tsq
{
namespace
{
// JUCE measures clockwise from the top, so the sweep is 1.56 pi, about 281 degrees, with its
// middle at 2 pi, straight up.
constexpr float startAngle = 1.22f * juce::MathConstants<float>::pi;
constexpr float endAngle = 2.78f * juce::MathConstants<float>::pi;
constexpr int pixelsForFullRange = 220;
} // namespace

Knob::Knob (juce::AudioProcessorValueTreeState& state, const juce::String& paramID, const juce::String& caption,
            const juce::String& tooltip)
    : slider (state.processor),
      name (caption),
      parameter (state.getParameter (paramID))
{
    setComponentID (paramID);

    // Attached before onValueChange is set, so what this does to the slider calls no refresh; the
    // one that ends the constructor fills the label.
    if (parameter != nullptr)
        attachment.emplace (*parameter, slider);

    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    slider.setRotaryParameters (startAngle, endAngle, true);
    slider.setMouseDragSensitivity (pixelsForFullRange);
    slider.setTitle (name);
    slider.setTooltip (tooltip);
    slider.addListener (this);
    slider.onValueChange = [this]
    {
        refresh();

        if (onChange != nullptr)
            onChange();
    };
    addAndMakeVisible (slider);

    valueLabel.setJustificationType (juce::Justification::centred);
    // A double click edits, a single one does not, and losing the focus keeps what was typed.
    valueLabel.setEditable (false, true, false);
    valueLabel.setMinimumHorizontalScale (0.7f);
    valueLabel.setTooltip ("Double-click to type a value");
    valueLabel.onTextChange = [this] { takeTypedValue(); };
    addAndMakeVisible (valueLabel);

    refresh();
}

Knob::~Knob()
{
    // A slider that is destroyed mid-drag reports the drag's end only after its attachment and its owner are gone.
    slider.removeListener (this);
    slider.onDragEnd = nullptr;

    // Gestures still open get their end here, or the host would be left with a touch that never
    // finishes.
    for (; parameter != nullptr && openGestures > 0; --openGestures)
        parameter->endChangeGesture();
}

void Knob::takeTypedValue()
{
    // Open until the method returns, so the synchronous setValue below falls within one gesture.
    Gesture typing;

    if (parameter != nullptr)
        typing.begin ({ parameter });

    slider.setValue (slider.getValueFromText (valueLabel.getText()), juce::sendNotificationSync);
    // Needed even when the value stays the same, since the slider then reports no change and the
    // label would keep the text as typed.
    refresh();
}

void Knob::refresh()
{
    // Automation may move the slider while the user types, and must not overwrite the text.
    if (! valueLabel.isBeingEdited())
        valueLabel.setText (textFn != nullptr ? textFn() : slider.getTextFromValue (slider.getValue()),
                            juce::dontSendNotification);
}

void Knob::showReadOnlyText (std::function<juce::String()> text)
{
    textFn = std::move (text);
    valueLabel.setEditable (false);
    valueLabel.setTooltip ({});
    refresh();
}

void Knob::restyle()
{
    if (const auto* look = dynamic_cast<const Look*> (&getLookAndFeel()))
    {
        valueLabel.setFont (look->fonts->forUserText (fontHeight(), false)); // What is typed may be in any script.
        valueLabel.setColour (juce::Label::textColourId, look->theme.textDim);
        valueLabel.setColour (juce::Label::backgroundWhenEditingColourId, look->theme.bgBottom);
        valueLabel.setColour (juce::Label::textWhenEditingColourId, look->theme.text);
    }
}

float Knob::fontHeight() const { return labelH >= 22 ? 21.0f : labelH >= 17 ? 17.0f : 14.5f; }

void Knob::resized()
{
    // A knob 59 wide gets rows of 15 and text of 14.5, one of 60 gets 17 and 17, one of 130 gets
    // 23 and 21. The height must be set before restyle, which takes the font's size from it.
    labelH = getWidth() < 60 ? 15 : getWidth() < 130 ? 17 : 23;

    auto area = getLocalBounds();
    valueLabel.setBounds (area.removeFromBottom (labelH));
    nameArea = area.removeFromBottom (labelH);

    const auto side = std::min (area.getWidth(), area.getHeight());
    slider.setBounds (area.withSizeKeepingCentre (side, side));
    restyle();
}

void Knob::paint (juce::Graphics& g)
{
    g.setColour (themeOf (*this).text.withMultipliedAlpha (slider.isEnabled() ? 1.0f : 0.5f));
    g.setFont (semiBoldFont (*this, fontHeight()));
    g.drawFittedText (name, nameArea, juce::Justification::centred, 1, 0.75f);
}
} // namespace tsq
