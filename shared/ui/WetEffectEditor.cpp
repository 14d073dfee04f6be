/*
 * Lays out an effect's editor at fixed places on a canvas of 900 by 490: mode tabs, a screen that
 * the caller supplies, and a row of controls over painted panels. The constructor binds only the
 * tabs; build does the rest from a Face. From then on, each mode that the tabs report picks the
 * theme.
 */
#include "shared/ui/WetEffectEditor.h"

namespace tsq
{
WetEffectEditor::WetEffectEditor (TessaroProcessor& p, const juce::String& productTitle, const juce::String& modeID,
                                  std::vector<ModeTabs::Item> modes)
    : EditorBase (p, productTitle, 900, 490),
      tabs (p.apvts, modeID, std::move (modes))
{
}

void WetEffectEditor::build (const Face& face, juce::Component& screen)
{
    firstPanelTitle = face.panelTitle;
    place (tabs, { 20, 60, 860, 38 });
    place (screen, { 20, 108, 860, 162 });
    // Comes before the first update, whose callback uses bigKnob.
    addControls (face);

    // The themes are copied into the callback, so it does not depend on the Face after build
    // returns.
    tabs.onChange = [this, themes = face.themes] (int mode)
    {
        // With three themes, a mode of 5 takes the last. There must be at least one.
        applyTheme (makeTheme (themes[std::clamp (mode, 0, static_cast<int> (themes.size()) - 1)]));
        bigKnob->refresh();
    };

    // Applies the present mode's theme, so onChange has to be set by now.
    tabs.sendInitialUpdate();
    finishSetup();
}

void WetEffectEditor::addControls (const Face& face)
{
    const auto addKnob = [this] (const Control& control, juce::Rectangle<int> bounds)
    { return knob (control.paramID, control.name, bounds, control.tooltip); };
    const auto addSwitch = [this] (const Control& control, juce::Rectangle<int> bounds)
    { toggle (control.paramID, control.name, bounds, control.tooltip); };

    bigKnob = addKnob (face.bigKnob, { 34, 304, 134, 162 });
    bigKnob->showReadOnlyText ([this] { return bigKnobText (static_cast<float> (bigKnob->slider.getValue())); });
    addKnob (face.knobs[0], { 180, 332, 84, 114 });
    addKnob (face.knobs[1], { 270, 332, 84, 114 });

    // Rows are 36 apart, at y = 336, 372, 408 and so on.
    for (int row = 0; const auto& control : face.switches)
        addSwitch (control, { 366, 336 + 36 * row++, 92, 28 });

    addKnob (face.lowCut, { 486, 332, 78, 114 });
    addKnob (face.highCut, { 568, 332, 78, 114 });

    addKnob (face.duckAmount, { 672, 332, 62, 100 });
    addKnob (face.duckRelease, { 734, 332, 62, 100 });
    addSwitch (face.duckExternal, { 682, 436, 104, 26 });

    addKnob (face.mix, { 810, 332, 66, 104 });
}

void WetEffectEditor::paintCanvas (juce::Graphics& g)
{
    // In the same coordinates as the controls, so both move together: "Tone" spans x from 476 to
    // 656, around the two cut knobs from 486 to 646.
    drawPanel (g, { 20, 282, 448, 190 }, firstPanelTitle);
    drawPanel (g, { 476, 282, 180, 190 }, "Tone");
    drawPanel (g, { 664, 282, 138, 190 }, "Duck");
    drawPanel (g, { 810, 282, 70, 190 }, "Out");
}
} // namespace tsq
