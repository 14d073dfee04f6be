#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tsq
{
/** A face that draws each character in the given face where it has it, and otherwise in a face of the system that
    has it. JUCE 8 does this for every font as it shapes text. Before it, a face draws what it lacks as its box; here
    fontconfig finds the system's face for such a character, on Linux. Elsewhere the face comes back as it is.

    The data is the given face's font file, which must outlive the face that comes back; weight is its OpenType
    weight, which the system's face should come close to. */
juce::Typeface::Ptr withSystemFallback (juce::Typeface::Ptr face, const void* data, size_t size, int weight);
} // namespace tsq
