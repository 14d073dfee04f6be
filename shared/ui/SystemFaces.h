#pragma once

#include <juce_graphics/juce_graphics.h>

#if JUCE_LINUX
#include <fontconfig/fontconfig.h>

/** The faces of the system, as fontconfig lists them, for the characters that the suite's face lacks: read once for
    the process, in a configuration of its own, since the process's belongs to the host. Any thread. */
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

#if JUCE_MAJOR_VERSION < 8
/** The faces of outlines, closest first to a narrow sans-serif of this OpenType weight. The first of them that has a
    character is the face that fontconfig would choose for it. Sorted once for each weight. */
const std::vector<Listed>& inOrderFor (int weight);

/** The face as a typeface, read from its file the first time that any weight asks for it; null where it cannot be. */
juce::Typeface::Ptr typefaceOf (const Listed& face);
#endif
} // namespace tsq::systemFaces
#endif
