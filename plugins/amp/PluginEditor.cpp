/*
 * Sets up the amplifier's window and, at each tick, brings the tabs, the theme and both pages into
 * line with the processor. The chosen page is kept in the processor, so it outlives the editor,
 * and setView writes it there and shows the page that matches.
 */
#include "plugins/amp/PluginEditor.h"

namespace
{
constexpr int baseWidth = 1080, baseHeight = 706;
constexpr juce::uint32 guitarAccent = 0xffe9b44a, bassAccent = 0xffef7350;

tsq::Theme themeWith (juce::uint32 accent)
{
    return tsq::makeTheme ({ 0xff24322c, 0xff141d19, 0x10fff4d8, 0x2cfff0cf, 0xfff6efdd, 0xffa3ab9c, accent, 0xff0c1210,
                             0xffd9dcc9, 0xffe9dfc6, 0xff2a2f29 });
}
} // namespace

KyrrelAudioProcessorEditor::KyrrelAudioProcessorEditor (KyrrelAudioProcessor& p)
    : EditorBase (p, "KYRREL", baseWidth, baseHeight),
      ampProcessor (p)
{
    place (viewTabs, { 146, 13, 236, 30 });
    viewTabs.setComponentID ("view");
    viewTabs.setTooltip ("Amplifier, or the effects rack");
    viewTabs.onChange = [this] (int page) { setView (page); };

    place (ampPage, { baseWidth, baseHeight });
    place (rackPage, { baseWidth, baseHeight });
    setView (ampProcessor.view);
    finishSetup();
}

void KyrrelAudioProcessorEditor::setView (int page)
{
    ampProcessor.view = page;
    ampPage.setVisible (page == ampView);
    rackPage.setVisible (page == rackView);
}

void KyrrelAudioProcessorEditor::tick()
{
    followInstrument();

    const auto unitsOn = rackPage.numUnitsOn();
    viewTabs.show ({ "AMP", unitsOn == 0 ? "RACK" : "RACK (" + juce::String (unitsOn) + ")" }, ampProcessor.view);

    ampPage.tick();
    rackPage.tick();
}

void KyrrelAudioProcessorEditor::followInstrument()
{
    const auto bass = amp::isBass (ampProcessor.params.getModel());

    // hasBassTheme starts empty, and an empty optional differs from both true and false, so the
    // first tick applies a theme. After that one is applied only when the instrument changes.
    if (std::exchange (hasBassTheme, bass) != bass)
        applyTheme (themeWith (bass ? bassAccent : guitarAccent));
}
