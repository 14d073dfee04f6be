#include "shared/ui/FallbackFace.h"

#if JUCE_MAJOR_VERSION < 8 && JUCE_LINUX
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace tsq
{
#if JUCE_MAJOR_VERSION < 8 && JUCE_LINUX
namespace
{
/** Draws each stretch of a text in one face, the given one or a system's. Its glyph numbers carry the index of
    their face above that face's own number for the glyph.

    JUCE tells fonts apart by name and style alone, so the style differs from the given face's: a font of one is never
    taken for a font of the other. */
class FallbackTypeface final : public juce::Typeface
{
public:
    FallbackTypeface (juce::Typeface::Ptr face, const void* data, size_t size, int weight)
        : Typeface (face->getName(), face->getStyle() + " with the system's faces"),
          own (face),
          fontconfigWeight (FcWeightFromOpenType (weight)),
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
        if (config != nullptr)
            FcConfigDestroy (config);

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
            known->second = findSystemFace (character);

        return known->second;
    }

    /** The index of the closest face of the system that has the character, or 0 where none has it. */
    int findSystemFace (juce::juce_wchar character)
    {
        // A configuration of its own, which goes with this face: the process's belongs to the host.
        if (config == nullptr && (config = FcInitLoadConfigAndFonts()) == nullptr)
            return 0;

        auto* const pattern = FcPatternCreate();
        auto* const wanted = FcCharSetCreate();
        FcCharSetAddChar (wanted, static_cast<FcChar32> (character));
        FcPatternAddCharSet (pattern, FC_CHARSET, wanted);
        FcPatternAddString (pattern, FC_FAMILY, reinterpret_cast<const FcChar8*> ("sans-serif"));
        FcPatternAddInteger (pattern, FC_WEIGHT, fontconfigWeight);
        FcPatternAddInteger (pattern, FC_WIDTH, FC_WIDTH_CONDENSED);
        FcConfigSubstitute (config, pattern, FcMatchPattern);
        FcDefaultSubstitute (pattern);

        FcResult result {};
        auto* const sorted = FcFontSort (config, pattern, FcTrue, nullptr, &result);
        auto found = 0;

        for (int i = 0; sorted != nullptr && i < sorted->nfont && found == 0; ++i)
        {
            FcCharSet* has = nullptr;
            FcChar8* file = nullptr;
            int index = 0;

            if (FcPatternGetCharSet (sorted->fonts[i], FC_CHARSET, 0, &has) == FcResultMatch
                && FcCharSetHasChar (has, static_cast<FcChar32> (character))
                && FcPatternGetString (sorted->fonts[i], FC_FILE, 0, &file) == FcResultMatch
                && FcPatternGetInteger (sorted->fonts[i], FC_INDEX, 0, &index) == FcResultMatch)
                found = indexOfFaceIn (reinterpret_cast<const char*> (file), index);
        }

        if (sorted != nullptr)
            FcFontSetDestroy (sorted);

        FcCharSetDestroy (wanted);
        FcPatternDestroy (pattern);
        return found;
    }

    int indexOfFaceIn (const char* file, int index)
    {
        const auto typeface = systemFaceIn (file, index);

        if (typeface == nullptr)
            return 0;

        for (size_t i = 1; i < faces.size(); ++i)
            if (faces[i]->getName() == typeface->getName() && faces[i]->getStyle() == typeface->getStyle())
                return static_cast<int> (i);

        if (faces.size() >= maxFaces)
            return 0;

        faces.push_back (typeface);
        return static_cast<int> (faces.size() - 1);
    }

    /** JUCE knows the system's faces by the names that FreeType gives them, but only those in files of single faces.
        A collection's first face it can read from memory. */
    juce::Typeface::Ptr systemFaceIn (const char* file, int index) const
    {
        FT_Face face = nullptr;

        if (FT_New_Face (library, file, index, &face) != 0)
            return nullptr;

        const auto family = juce::String::fromUTF8 (face->family_name);
        const auto styleName = juce::String::fromUTF8 (face->style_name);
        FT_Done_Face (face);

        if (auto known = juce::Font (family, styleName, 10.0f).getTypefacePtr();
            known != nullptr && known->getName() == family)
            return known;

        juce::MemoryBlock data;

        if (index != 0 || ! juce::File (juce::String::fromUTF8 (file)).loadFileAsData (data))
            return nullptr;

        auto loaded = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
        return loaded != nullptr && loaded->getName() == family ? loaded : nullptr;
    }

    const juce::Typeface::Ptr own;
    const int fontconfigWeight;
    FcConfig* config = nullptr;
    FT_Library library = nullptr;
    FT_Face coverage = nullptr; // Of the face itself.
    std::mutex lock;
    std::vector<juce::Typeface::Ptr> faces; // The given one first.
    std::map<juce::juce_wchar, int> chosen;
};
} // namespace
#endif

juce::Typeface::Ptr withSystemFallback (juce::Typeface::Ptr face, [[maybe_unused]] const void* data,
                                        [[maybe_unused]] size_t size, [[maybe_unused]] int weight)
{
#if JUCE_MAJOR_VERSION < 8 && JUCE_LINUX
    return new FallbackTypeface (std::move (face), data, size, weight);
#else
    return face;
#endif
}
} // namespace tsq
