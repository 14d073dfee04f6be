/*
 * Builds a theme from packed colours and adapts its accent to the brightness of the screen colour.
 */
#include "shared/ui/Theme.h"

namespace tsq
{
Theme makeTheme (const std::array<juce::uint32, 11>& argb)
{
    // The values fill the fields by position, so reordering the fields of Theme changes what each
    // value means.
    return std::apply ([] (auto... values) { return Theme { juce::Colour (values)... }; }, argb);
}

juce::Colour readableAccent (const Theme& theme)
{
    const auto screen = theme.screen.getPerceivedBrightness();
    const auto accent = theme.accent.getPerceivedBrightness();

    // A screen of 0.9 with an accent of 0.7 darkens the accent; a screen of 0.5 meets neither test
    // and leaves it alone.
    if (screen > 0.6f && accent > 0.5f)
        return theme.accent.darker (0.75f).withMultipliedSaturation (1.3f);

    if (screen < 0.4f && accent < 0.45f)
        return theme.accent.interpolatedWith (theme.trace, 0.7f);

    return theme.accent;
}
} // namespace tsq
