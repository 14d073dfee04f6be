#include "shared/ui/FallbackFace.h"

#include "shared/ui/SystemFaces.h"

#if JUCE_MAJOR_VERSION < 8 && JUCE_LINUX
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace tsq
{
namespace
{
#if JUCE_MAJOR_VERSION < 8 && JUCE_LINUX
/** Draws each stretch of a text in one face, the given one or a system's. Its glyph numbers carry the index of
    their face above that face's own number for the glyph.

    JUCE tells fonts apart by name and style alone, so the style differs from the given face's: a font of one is never
    taken for a font of the other. */
class FallbackTypeface final : public juce::Typeface
{
public:
    FallbackTypeface (juce::Typeface::Ptr face, const void* data, size_t size, int openTypeWeight)
        : Typeface (face->getName(), face->getStyle() + " with the system's faces"),
          own (face),
          weight (openTypeWeight),
          faces { std::move (face) }
    {
        if (FT_Init_FreeType (&library) != 0)
            library = nullptr;
        else if (FT_New_Memory_Face (library, static_cast<const FT_Byte*> (data), static_cast<FT_Long> (size), 0,
                                     &coverage)
                 != 0)
            coverage = nullptr;
    }

    ~FallbackTypeface() override
    {
        if (coverage != nullptr)
            FT_Done_Face (coverage);

        if (library != nullptr)
            FT_Done_FreeType (library);
    }

    float getAscent() const override { return own->getAscent(); }
    float getDescent() const override { return own->getDescent(); }
    float getHeightToPointsFactor() const override { return own->getHeightToPointsFactor(); }

    float getStringWidth (const juce::String& text) override
    {
        float width = 0.0f;
        forEachRun (text,
                    [&] (juce::Typeface& face, const juce::String& run, int) { width += face.getStringWidth (run); });
        return width;
    }

    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override
    {
        xOffsets.add (0.0f);

        forEachRun (text,
                    [&] (juce::Typeface& face, const juce::String& run, int faceIndex)
                    {
                        juce::Array<int> runGlyphs;
                        juce::Array<float> runOffsets;
                        face.getGlyphPositions (run, runGlyphs, runOffsets);

                        const auto start = xOffsets.getLast();

                        for (int i = 0; i < runGlyphs.size(); ++i)
                        {
                            glyphs.add (runGlyphs[i] | (faceIndex << faceShift));
                            xOffsets.add (start + runOffsets[i + 1]);
                        }
                    });
    }

    bool getOutlineForGlyph (int glyph, juce::Path& path) override
    {
        return faceOf (glyph)->getOutlineForGlyph (glyph & glyphMask, path);
    }

    juce::EdgeTable* getEdgeTableForGlyph (int glyph, const juce::AffineTransform& transform, float height) override
    {
        return faceOf (glyph)->getEdgeTableForGlyph (glyph & glyphMask, transform, height);
    }

private:
    static constexpr int faceShift = 24, glyphMask = (1 << faceShift) - 1, maxFaces = 64;

    juce::Typeface::Ptr faceAt (int index)
    {
        const std::scoped_lock held (lock);
        return faces[static_cast<size_t> (index) % faces.size()];
    }

    juce::Typeface::Ptr faceOf (int glyph) { return faceAt (glyph >> faceShift); }

    /** Calls back for each stretch of the text that one face draws. */
    template <typename Callback>
    void forEachRun (const juce::String& text, Callback&& callback)
    {
        auto runStart = text.getCharPointer();
        auto runFace = 0;

        for (auto here = runStart; ! here.isEmpty(); ++here)
        {
            const auto face = faceIndexFor (*here);

            if (face != runFace && here != runStart)
            {
                callback (*faceAt (runFace), juce::String (runStart, here), runFace);
                runStart = here;
            }

            runFace = face;
        }

        if (! runStart.isEmpty())
            callback (*faceAt (runFace), juce::String (runStart, runStart.findTerminatingNull()), runFace);
    }

    int faceIndexFor (juce::juce_wchar character)
    {
        const std::scoped_lock held (lock); // A face of FreeType is for one thread at a time.

        if (coverage == nullptr || character < ' '
            || FT_Get_Char_Index (coverage, static_cast<FT_ULong> (character)) != 0)
            return 0;

        const auto [known, isNew] = chosen.try_emplace (character, 0);

        if (isNew)
            known->second = findFace (character);

        return known->second;
    }

    /** The index of the first face kept that has the character, which costs no search and no file; else of the closest
        face of the system that has it; or 0 where none has it. */
    int findFace (juce::juce_wchar character)
    {
        for (size_t i = 0; i < kept.size(); ++i)
            if (kept[i]->has (character))
                return static_cast<int> (i + 1);

        if (faces.size() >= maxFaces || ! systemFaces::anyHas (character))
            return 0;

        for (const auto& face : systemFaces::inOrderFor (weight))
        {
            if (! face.has (character))
                continue;

            if (auto typeface = systemFaces::typefaceOf (face))
            {
                faces.push_back (std::move (typeface));
                kept.push_back (&face);
                return static_cast<int> (faces.size() - 1);
            }
        }

        return 0;
    }

    const juce::Typeface::Ptr own;
    const int weight;
    FT_Library library = nullptr;
    FT_Face coverage = nullptr; // Of the face itself.
    std::mutex lock;
    std::vector<juce::Typeface::Ptr> faces;       // The given one first.
    std::vector<const systemFaces::Listed*> kept; // The system's, from the second of faces on.
    std::map<juce::juce_wchar, int> chosen;
};
#elif JUCE_LINUX
/** The given face, which finds the system's faces for the characters that it lacks as JUCE 7's does: the first face,
    closest to its weight, that has the character and opens. JUCE 8.0.12's own search asks fontconfig only for the
    given face's style, which the system's faces seldom share, and so takes a regular weight; and it takes the face
    that fontconfig gives without checking that it gave one or that the face opens. So this takes the face from JUCE's
    own list where JUCE lists it, and otherwise passes the text on to JUCE's search only where what that search would
    take opens. What has no face is drawn as the given face's box. */
class GuardedFallbackTypeface final : public juce::Typeface
{
public:
    GuardedFallbackTypeface (juce::Typeface::Ptr face, int openTypeWeight)
        : Typeface (face->getName(), face->getStyle()),
          own (std::move (face)),
          weight (openTypeWeight)
    {
    }

    const Native* getNativeDetails() const override { return own->getNativeDetails(); }

    // Only for the characters that the face lacks, and so never for the suite's own text.
    juce::Typeface::Ptr createSystemFallback (const juce::String& text, const juce::String& language) const override
    {
        if (! anyHasAFace (text))
            return nullptr;

        for (const auto& face : systemFaces::inOrderFor (weight))
        {
            if (! face.has (text[0]) || ! systemFaces::opens (face))
                continue;

            if (auto listed = systemFaces::typefaceOf (face))
                return listed;

            break;
        }

        return systemFaces::juceSearchOpens (*own, text, language) ? own->createSystemFallback (text, language)
                                                                   : nullptr;
    }

private:
    static bool anyHasAFace (const juce::String& text)
    {
        for (const auto character : text)
            if (systemFaces::anyHas (character))
                return true;

        return false;
    }

    const juce::Typeface::Ptr own;
    const int weight;
};
#endif
} // namespace

juce::Typeface::Ptr withSystemFallback (juce::Typeface::Ptr face, [[maybe_unused]] const void* data,
                                        [[maybe_unused]] size_t size, [[maybe_unused]] int weight)
{
#if JUCE_MAJOR_VERSION < 8 && JUCE_LINUX
    return new FallbackTypeface (std::move (face), data, size, weight);
#elif JUCE_LINUX
    return new GuardedFallbackTypeface (std::move (face), weight);
#else
    return face;
#endif
}
} // namespace tsq
