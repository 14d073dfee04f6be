#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tsq
{
/** A face that draws each character in the given face where it has it, otherwise in a face of the system that has
    it, and otherwise as the given face's box.

    JUCE 8 finds the system's faces itself as it shapes text. On Linux the face that comes back only keeps it from
    asking fontconfig for a character that no face has: JUCE 8.0.12 then takes a face that fontconfig did not give.
    JUCE 7 draws every character that a face lacks as its box; on Linux the face that comes back finds, through
    fontconfig, the system's face for it. Elsewhere the face comes back as it is.

    The data is the given face's font file, which must outlive the face that comes back; weight is its OpenType
    weight, which the system's face should come close to. */
juce::Typeface::Ptr withSystemFallback (juce::Typeface::Ptr face, const void* data, size_t size, int weight);

/** What finding the system's faces has cost in this process so far, for tests. Only JUCE 7 on Linux searches. */
struct SystemFaceCosts
{
    int searches = 0;       // Sorts of all the system's faces.
    int filesRead = 0;      // Faces read from their files.
    int typefacesBuilt = 0; // Typefaces made of them.
};

SystemFaceCosts systemFaceCosts();
} // namespace tsq
