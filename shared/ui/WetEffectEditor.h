#pragma once

#include "shared/ui/EditorBase.h"
#include "shared/ui/ModeTabs.h"

#include <span>

namespace tsq
{
/** The face of the reverb and the delay: mode tabs with a theme each, a screen, and four panels, of which the first is
    the effect's own and the others hold tone, ducking and mix. */
class WetEffectEditor : public EditorBase
{
public:
    using ThemeColours = std::array<juce::uint32, 11>;

protected:
    struct Control
    {
        const char* paramID;
        const char* name;
        const char* tooltip;
    };

    struct Face
    {
        const char* panelTitle;
        std::span<const ThemeColours> themes; // One for each tab. Must outlive the editor.
        Control bigKnob;
        std::array<Control, 2> knobs;
        std::vector<Control> switches;
        Control lowCut, highCut, duckAmount, duckRelease, duckExternal, mix;
    };

    WetEffectEditor (TessaroProcessor& p, const juce::String& productTitle, const juce::String& modeID,
                     std::vector<ModeTabs::Item> modes);

    /** Ends the constructor, in place of finishSetup(). */
    void build (const Face& face, juce::Component& screen);

    /** What the big knob shows at this value. Asked again when the mode changes. */
    virtual juce::String bigKnobText (float value) const = 0;

    ModeTabs tabs;
    Knob* bigKnob = nullptr;

private:
    void addControls (const Face& face);
    void paintCanvas (juce::Graphics& g) override;

    juce::String firstPanelTitle;
};
} // namespace tsq
