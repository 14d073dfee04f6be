#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tsq
{
/** A face that draws each character in the given face where it has it, otherwise in a face of the system that has
    it, and otherwise as the given face's box.

    JUCE 8 asks a face for a face of the system as it shapes text. On Linux the face that comes back gives the one that
    fontconfig would give at the weight, where that face opens, and never hands JUCE 8.0.12 a search whose face does
    not open or was not found, which JUCE takes without a check. JUCE 7 draws every character that a face lacks as its
    box; on Linux the face that comes back finds, through fontconfig, the system's face for it. Elsewhere the face
    comes back as it is.

    The data is the given face's font file, which must outlive the face that comes back; weight is its OpenType
    weight, which the system's face should come close to. */
juce::Typeface::Ptr withSystemFallback (juce::Typeface::Ptr face, const void* data, size_t size, int weight);

/** What finding the system's faces has cost in this process so far, for tests. Only Linux searches. */
struct SystemFaceCosts
{
    int searches = 0;       // Sorts of all the system's faces.
    int filesRead = 0;      // Faces read from their files.
    int typefacesBuilt = 0; // Typefaces made of them.
};

SystemFaceCosts systemFaceCosts();
} // namespace tsq
