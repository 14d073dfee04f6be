#include "shared/ui/FontBank.h"

#include <FontData.h>

namespace tsq
{
FontBank::FontBank()
    : medium (juce::Typeface::createSystemTypefaceFor (fonts::BarlowCondensedMedium_ttf,
                                                       fonts::BarlowCondensedMedium_ttfSize)),
      semiBold (juce::Typeface::createSystemTypefaceFor (fonts::BarlowCondensedSemiBold_ttf,
                                                         fonts::BarlowCondensedSemiBold_ttfSize))
{
}

juce::Font FontBank::get (float height, bool isSemiBold, float kerning) const
{
    const auto& face = isSemiBold ? semiBold : medium;

#if JUCE_MAJOR_VERSION >= 8
    return juce::FontOptions (face).withHeight (height).withKerningFactor (kerning);
#else
    return juce::Font (face).withHeight (height).withExtraKerningFactor (kerning);
#endif
}

float textWidth (const juce::Font& font, const juce::String& text)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::GlyphArrangement::getStringWidth (font, text);
#else
    return font.getStringWidthFloat (text);
#endif
}
} // namespace tsq
