#include "shared/ui/FontBank.h"

#include "shared/ui/FallbackFace.h"

#include <FontData.h>

namespace tsq
{
namespace
{
juce::Font fontOf (const juce::Typeface::Ptr& face, float height, float kerning)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::FontOptions (face).withHeight (height).withKerningFactor (kerning);
#else
    return juce::Font (face).withHeight (height).withExtraKerningFactor (kerning);
#endif
}
} // namespace

FontBank::FontBank()
    : medium (juce::Typeface::createSystemTypefaceFor (fonts::BarlowCondensedMedium_ttf,
                                                       fonts::BarlowCondensedMedium_ttfSize)),
      semiBold (juce::Typeface::createSystemTypefaceFor (fonts::BarlowCondensedSemiBold_ttf,
                                                         fonts::BarlowCondensedSemiBold_ttfSize)),
      mediumForUserText (
          withSystemFallback (medium, fonts::BarlowCondensedMedium_ttf, fonts::BarlowCondensedMedium_ttfSize, 500)),
      semiBoldForUserText (withSystemFallback (semiBold, fonts::BarlowCondensedSemiBold_ttf,
                                               fonts::BarlowCondensedSemiBold_ttfSize, 600))
{
}

juce::Font FontBank::get (float height, bool isSemiBold, float kerning) const
{
    return fontOf (isSemiBold ? semiBold : medium, height, kerning);
}

juce::Font FontBank::forUserText (float height, bool isSemiBold) const
{
    return fontOf (isSemiBold ? semiBoldForUserText : mediumForUserText, height, 0.0f);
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
