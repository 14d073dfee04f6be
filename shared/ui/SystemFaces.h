#pragma once

#include <juce_graphics/juce_graphics.h>

#if JUCE_LINUX
#include <fontconfig/fontconfig.h>

/** The faces of the system, as fontconfig lists them, for the characters that the suite's face lacks: read once for
    the process, in a configuration of its own, since the process's belongs to the host. The message thread: the faces
    are made through JUCE's own lists and caches of faces, which are for one thread. */
namespace tsq::systemFaces
{
/** One face of a font file, as fontconfig has it. */
struct Listed
{
    std::string file;
    int index = 0;
    FcCharSet* coverage = nullptr; // Kept for the process.

    bool has (juce::juce_wchar character) const
    {
        return FcCharSetHasChar (coverage, static_cast<FcChar32> (character)) != FcFalse;
    }
};

/** Whether any face of the system has the character. The first call reads what fontconfig knows. */
bool anyHas (juce::juce_wchar character);

/** The faces of outlines, closest first to a narrow sans-serif of this OpenType weight. The first of them that has a
    character is the face that fontconfig would choose for it. Sorted once for each weight. */
const std::vector<Listed>& inOrderFor (int weight);

/** Whether FreeType opens the face. fontconfig lists a file as it last read it, which may since have been cut short or
    replaced. Tried once for each face of each file. */
bool opens (const Listed& face);

/** The face as a typeface, made the first time that any weight asks for it; null where it cannot be. JUCE 7 draws it
    from FreeType's outlines. JUCE 8 gives the face of the same family and style in its own list of the system's
    faces, which holds no collection and only the folders of the system's configuration. */
juce::Typeface::Ptr typefaceOf (const Listed& face);

#if JUCE_MAJOR_VERSION >= 8
/** Whether the faces that JUCE 8.0.12's own search for a system's face would take for this text open: it asks
    fontconfig for the style of the face that lacks the text and, weakly, its family, then without the family where the
    first face lacks the text's first character, and takes each face that it is given without a check. */
bool juceSearchOpens (const juce::Typeface& face, const juce::String& text, const juce::String& language);
#endif
} // namespace tsq::systemFaces
#endif
