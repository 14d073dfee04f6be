#pragma once

#include "shared/ui/Gesture.h"

namespace tsq
{
/** A dial bound to a parameter, above its caption and its value, which a double click opens for typing.

    Here, as for every attachment in the suite, JUCE's parameter attachment is made without an undo manager: the
    processor's history records each gesture itself. */
class Knob : public juce::Component, private juce::Slider::Listener
{
public:
    /** A rotary slider whose closely following turns of the wheel are one undo step. */
    class Dial : public juce::Slider
    {
    public:
        explicit Dial (juce::AudioProcessor& processor) : wheelBurst (processor) {}

        void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override
        {
            wheelBurst.turn (e, [&] { Slider::mouseWheelMove (e, wheel); });
        }

    private:
        WheelBurst wheelBurst;
    };

    Knob (juce::AudioProcessorValueTreeState& state, const juce::String& paramID, const juce::String& caption,
          const juce::String& tooltip);
    ~Knob() override;

    /** Brings the value text up to date, unless it is being typed. */
    void refresh();

    /** Sets textFn, for a text that is not the parameter's value. Typing it back would set something else, so the
        label no longer opens for typing. */
    void showReadOnlyText (std::function<juce::String()> text);

    /** Takes the value's font and colours from the look. */
    void restyle();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parentHierarchyChanged() override { restyle(); }
    void lookAndFeelChanged() override { restyle(); }
    void enablementChanged() override { repaint(); } // The caption dims with the dial.

    // Both may run before the tree's raw value has followed: read the slider's value.
    std::function<juce::String()> textFn; // Supplies the value text in place of the parameter.
    std::function<void()> onChange;

    Dial slider;
    juce::Label valueLabel;
    juce::String name;
    juce::RangedAudioParameter* const parameter; // Null if the ID is unknown; the knob then changes nothing.

private:
    void sliderValueChanged (juce::Slider*) override {}
    void sliderDragStarted (juce::Slider*) override { ++openGestures; }
    void sliderDragEnded (juce::Slider*) override { --openGestures; }

    void takeTypedValue();
    float fontHeight() const;

    std::optional<juce::SliderParameterAttachment> attachment;
    juce::Rectangle<int> nameArea;
    int labelH = 17;
    int openGestures = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Knob)
};
} // namespace tsq
