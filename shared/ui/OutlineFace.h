#pragma once

#include <juce_graphics/juce_graphics.h>

#if JUCE_MAJOR_VERSION < 8 && JUCE_LINUX
namespace tsq
{
/** A face of a font file, any face of a collection, drawn from the outlines that FreeType reads as it needs them, the
    way JUCE 7 draws the faces that it loads itself; JUCE 7 loads only the first face of a collection. Null where
    FreeType cannot read the face. The message thread, as for JUCE's own faces. */
juce::Typeface::Ptr outlineFaceIn (const char* file, int index);
} // namespace tsq
#endif
