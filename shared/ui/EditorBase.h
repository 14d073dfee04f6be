#pragma once

#include "shared/ui/HeaderBar.h"
#include "shared/ui/Knob.h"
#include "shared/ui/Look.h"

namespace tsq
{
/** The frame of every editor: header, title, tooltips, zoom and a 30 Hz tick.

    A plug-in's editor puts its controls on the canvas in the units of its base size, applies its theme and ends its
    constructor with finishSetup(). The canvas is scaled to the window as a whole. */
class EditorBase : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    static constexpr int ticksPerSecond = 30;

    EditorBase (TessaroProcessor& p, const juce::String& productTitle, int baseWidth, int baseHeight);
    ~EditorBase() override;

    /** Puts a component on the canvas, visible. */
    void place (juce::Component& component, juce::Rectangle<int> bounds);

    // Controls that the editor owns, placed on the canvas.
    Knob* knob (const juce::String& paramID, const juce::String& name, juce::Rectangle<int> bounds,
                const juce::String& tooltip);
    Toggle* toggle (const juce::String& paramID, const juce::String& name, juce::Rectangle<int> bounds,
                    const juce::String& tooltip);

    /** A section's ground and title. A transparent title colour means the theme's dim text. */
    void drawPanel (juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& panelTitle,
                    juce::Colour titleColour = {}) const;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Refreshes the header, then calls tick(). */
    void timerCallback() override;

protected:
    void applyTheme (const Theme& theme);
    void finishSetup();
    void refreshPresetName() { header.refreshPresetName(); }

    /** Draws above the background and below the controls. */
    virtual void paintCanvas (juce::Graphics&) {}

    /** Polls the processor and repaints what has changed. */
    virtual void tick() {}

    class Canvas : public juce::Component
    {
    public:
        explicit Canvas (EditorBase& editor) : owner (editor) {}
        void paint (juce::Graphics& g) override;

    private:
        EditorBase& owner;
    };

    TessaroProcessor& proc;
    juce::AudioProcessorValueTreeState& apvts;
    Look look;
    Canvas canvas { *this };
    std::vector<std::unique_ptr<Knob>> knobs;
    std::vector<std::unique_ptr<Toggle>> toggles;

private:
    static constexpr int tooltipDelayMs = 700;

    void paintTitle (juce::Graphics& g) const;

    /** Sizes the window as near to this scale as the screen and the limits allow. */
    void zoomTo (float scale);

    const juce::String title;
    const int baseW, baseH;
    bool ready = false;
    HeaderBar header { proc };
    juce::TooltipWindow tooltipWindow { this, tooltipDelayMs };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorBase)
};
} // namespace tsq
