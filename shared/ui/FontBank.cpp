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

/** One face of each weight for the whole process. Such a face numbers the glyphs of the system's faces as it meets
    them, and JUCE 7 caches arrangements of text and the outlines of glyphs by a font's name, style and height: a second
    face of the same name, as in an editor opened after the last one closed, would be handed the first one's numbers. */
template <int weight>
juce::Typeface::Ptr sharedWithSystemFallback (const juce::Typeface::Ptr& face, const void* data, size_t size)
{
    static const auto shared = withSystemFallback (face, data, size, weight);
    return shared;
}
} // namespace

FontBank::FontBank()
    : medium (juce::Typeface::createSystemTypefaceFor (fonts::BarlowCondensedMedium_ttf,
                                                       fonts::BarlowCondensedMedium_ttfSize)),
      semiBold (juce::Typeface::createSystemTypefaceFor (fonts::BarlowCondensedSemiBold_ttf,
                                                         fonts::BarlowCondensedSemiBold_ttfSize)),
      mediumForUserText (sharedWithSystemFallback<500> (medium, fonts::BarlowCondensedMedium_ttf,
                                                        fonts::BarlowCondensedMedium_ttfSize)),
      semiBoldForUserText (sharedWithSystemFallback<600> (semiBold, fonts::BarlowCondensedSemiBold_ttf,
                                                          fonts::BarlowCondensedSemiBold_ttfSize))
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
