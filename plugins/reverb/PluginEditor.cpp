#include "plugins/reverb/PluginEditor.h"

namespace id = reverb::id;

namespace
{
constexpr std::array<tsq::WetEffectEditor::ThemeColours, ReverbStyle::numStyles> themes { {
    // Plate: deep blue on steel.
    { 0xFFBCC2C7, 0xFF969DA3, 0x16000000, 0x33101820, 0xFF12161A, 0xFF3D464E, 0xFF0F4C75, 0xFF1B2127, 0xFFD5E6F2,
      0xFF34393E, 0xFFFFFFFF },
    // Hall: red on white.
    { 0xFFF6F5F3, 0xFFE1DFDC, 0x0F000000, 0x24000000, 0xFF201C1B, 0xFF6C6563, 0xFFCC1F1A, 0xFF221312, 0xFFFFB4A8,
      0xFFF0EEEC, 0xFFCC1F1A },
    // Room: turquoise on dark.
    { 0xFF2B2F33, 0xFF191C1F, 0x12FFFFFF, 0x28D7F6F8, 0xFFEEF5F6, 0xFF93A1A6, 0xFF1FC7CF, 0xFF0C1214, 0xFF9AEEF1,
      0xFF3D4347, 0xFFEEF5F6 },
    // Spring: gold on brown.
    { 0xFF3A2618, 0xFF1F140D, 0x14FFE2B0, 0x30FFD98A, 0xFFF8EAD2, 0xFFB79D7C, 0xFFE0B03C, 0xFF150D08, 0xFFFFDC96,
      0xFF2D211A, 0xFFF0CF7C },
} };
} // namespace

HalvenneAudioProcessorEditor::HalvenneAudioProcessorEditor (HalvenneAudioProcessor& p)
    : WetEffectEditor (p, "HALVENNE", id::style,
                       { { "Plate", "140" }, { "Hall", "480L" }, { "Room", "M7" }, { "Spring", "BX20" } }),
      decayScreen (p)
{
    build ({ .panelTitle = "Space",
             .themes = themes,
             .bigKnob = { id::size, "Decay", "Length of the tail. The range depends on the space" },
             .knobs = { { { id::preDelay, "Pre-Delay", "Gap before the reverb starts" },
                          { id::damping, "Damping", "How much faster the highs die away" } } },
             .switches = { { id::freeze, "Freeze", "Holds the current tail forever" } },
             .lowCut = { id::lowCut, "Low Cut", "Removes rumble from the reverb" },
             .highCut = { id::highCut, "High Cut", "Softens the top of the reverb" },
             .duckAmount = { id::duckAmount, "Amount", "Lowers the reverb while you play" },
             .duckRelease = { id::duckRelease, "Release", "How fast the reverb comes back" },
             .duckExternal = { id::duckExternal, "Ext In", "Duck from the external sidechain" },
             .mix = { id::mix, "Mix", "Dry / wet" } },
           decayScreen);
}

juce::String HalvenneAudioProcessorEditor::bigKnobText (float sizePercent) const
{
    return reverb::textSeconds (ReverbStyle::get (tabs.getSelected()).decaySeconds (sizePercent)) + " s";
}
