/*
 * Builds a JUCE typeface from one face of a font file, with FreeType supplying outlines, advances
 * and kerning in unscaled font units. outlineFaceIn opens a library and a face and hands both to
 * an OutlineTypeface, which releases them when it is destroyed. Characters enter on demand:
 * measuring or laying out a text first loads its characters, and the base class then works from
 * the glyphs and kerning pairs stored in it.
 */
#include "shared/ui/OutlineFace.h"

#if JUCE_MAJOR_VERSION < 8 && JUCE_LINUX
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace tsq
{
namespace
{
/** Lengths are in units of the face's height from its descender to its ascender, with y downwards, as JUCE 7 has its
    own faces, so that a character looks the same in either. */
class OutlineTypeface final : public juce::CustomTypeface
{
public:
    // Takes over both handles. The ascender must lie above the descender, as outlineFaceIn checks:
    // with 1900 and -500 the divisor is 2400, and the ascent passed on is 1900 / 2400, about 0.79.
    OutlineTypeface (FT_Library freeType, FT_Face ownFace)
        : library (freeType),
          face (ownFace),
          unitsPerHeight (static_cast<float> (face->ascender - face->descender))
    {
        // FT_Get_Char_Index looks characters up in the selected map. A face without a Unicode map
        // falls back to its first one.
        if (FT_Select_Charmap (face, FT_ENCODING_UNICODE) != 0 && face->num_charmaps > 0)
            FT_Set_Charmap (face, face->charmaps[0]);

        setCharacteristics (juce::String::fromUTF8 (face->family_name), juce::String::fromUTF8 (face->style_name),
                            static_cast<float> (face->ascender) / unitsPerHeight, L' ');
    }

    ~OutlineTypeface() override
    {
        // The face belongs to the library, so it has to go first.
        FT_Done_Face (face);
        FT_Done_FreeType (library);
    }

    // The kerning of two characters is known once both are loaded: before a text is laid out, all of its are.
    float getStringWidth (const juce::String& text) override
    {
        loadAll (text);
        return CustomTypeface::getStringWidth (text);
    }

    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphNumbers,
                            juce::Array<float>& xOffsets) override
    {
        loadAll (text);
        CustomTypeface::getGlyphPositions (text, glyphNumbers, xOffsets);
    }

protected:
    bool loadGlyphIfPossible (juce::juce_wchar character) override
    {
        // Marked before the attempt, so a character that fails is not tried again, and one that
        // succeeds does not get its glyph and kerning pairs twice.
        if (! tried.insert (character).second)
            return false;

        // Gives 0 for a character that the map lacks. That is not turned away here: such a
        // character takes the shape of the face's glyph 0.
        const auto glyph = FT_Get_Char_Index (face, static_cast<FT_ULong> (character));

        // The glyph slot belongs to the face and the next load overwrites it, so the outline and
        // the advance are both used up before this method returns.
        if (FT_Load_Glyph (face, glyph, asDesigned) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return false;

        juce::Path shape;

        if (! decompose (face->glyph->outline, shape))
            return false;

        addGlyph (character, shape, static_cast<float> (face->glyph->metrics.horiAdvance) / unitsPerHeight);
        // Runs before the character joins the loaded ones: its pair with itself is added
        // separately, and the loop would otherwise add it again.
        addKerningWithLoaded (character, glyph);
        loaded.emplace_back (character, glyph);
        return true;
    }

private:
    // Without scaling, outlines and metrics come in the font's design units, so no size need be
    // set on the face.
    static constexpr FT_Int32 asDesigned =
        FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM | FT_LOAD_NO_HINTING;

    // The points are doubled before FreeType places a point between two control points, so that it falls on no half.
    static constexpr int midpointShift = 1;

    struct Drawing
    {
        juce::Path& path;
        float scale;

        juce::Point<float> at (const FT_Vector* point) const
        {
            // FreeType's y runs upwards and JUCE's downwards, hence the minus.
            return { scale * static_cast<float> (point->x), -scale * static_cast<float> (point->y) };
        }

        static Drawing& of (void* user) { return *static_cast<Drawing*> (user); }
    };

    bool decompose (FT_Outline& outline, juce::Path& shape) const
    {
        // In FreeType's order: move, line, quadratic, cubic, then shift and delta. Each step
        // returns 0, since any other value would stop the walk.
        static constexpr FT_Outline_Funcs steps {
            [] (const FT_Vector* to, void* user)
            {
                auto& drawing = Drawing::of (user);

                // FreeType reports where a contour starts but not where it ends, so each is closed
                // when the next begins, and the last one after the walk.
                if (! drawing.path.isEmpty())
                    drawing.path.closeSubPath();

                drawing.path.startNewSubPath (drawing.at (to));
                return 0;
            },
            [] (const FT_Vector* to, void* user)
            {
                Drawing::of (user).path.lineTo (Drawing::of (user).at (to));
                return 0;
            },
            [] (const FT_Vector* control, const FT_Vector* to, void* user)
            {
                auto& drawing = Drawing::of (user);
                drawing.path.quadraticTo (drawing.at (control), drawing.at (to));
                return 0;
            },
            [] (const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user)
            {
                auto& drawing = Drawing::of (user);
                drawing.path.cubicTo (drawing.at (control1), drawing.at (control2), drawing.at (to));
                return 0;
            },
            midpointShift,
            0,
        };

        // Undoes the doubling along with the change of units: at a height of 2400, a design x of
        // 600 arrives as 1200 and becomes 1200 / 2 / 2400 = 0.25.
        Drawing drawing { shape, 1.0f / static_cast<float> (1 << midpointShift) / unitsPerHeight };

        if (FT_Outline_Decompose (&outline, &steps, &drawing) != 0)
            return false;

        if (! shape.isEmpty())
            shape.closeSubPath();

        return true;
    }

    // Adds both orders of the new character with each loaded one, as kerning depends on which
    // comes first. With three loaded, a fourth adds 1 + 2 * 3 = 7 pairs.
    void addKerningWithLoaded (juce::juce_wchar character, FT_UInt glyph)
    {
        if (! FT_HAS_KERNING (face))
            return;

        const auto kerning = [this] (FT_UInt left, FT_UInt right)
        {
            FT_Vector amount {};
            // A pair whose kerning cannot be read counts as having none.
            return FT_Get_Kerning (face, left, right, FT_KERNING_UNSCALED, &amount) == 0
                       ? static_cast<float> (amount.x) / unitsPerHeight
                       : 0.0f;
        };

        addKerningPair (character, character, kerning (glyph, glyph));

        for (const auto& [other, otherGlyph] : loaded)
        {
            addKerningPair (character, other, kerning (glyph, otherGlyph));
            addKerningPair (other, character, kerning (otherGlyph, glyph));
        }
    }

    void loadAll (const juce::String& text)
    {
        for (const auto character : text)
            loadGlyphIfPossible (character);
    }

    const FT_Library library;
    const FT_Face face;
    const float unitsPerHeight;
    std::set<juce::juce_wchar> tried;
    // The glyph index stays beside the character so that later arrivals can ask for their kerning
    // with it.
    std::vector<std::pair<juce::juce_wchar, FT_UInt>> loaded;
};
} // namespace

juce::Typeface::Ptr outlineFaceIn (const char* file, int index)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    if (FT_Init_FreeType (&library) != 0)
        return nullptr;

    // FreeType maps the file and reads of it only what a glyph needs.
    if (FT_New_Face (library, file, index, &face) != 0 || face->ascender <= face->descender)
    {
        // The face may have opened and been turned down for its heights, since equal ones would
        // make every later division one by zero.
        if (face != nullptr)
            FT_Done_Face (face);

        FT_Done_FreeType (library);
        return nullptr;
    }

    return new OutlineTypeface (library, face);
}
} // namespace tsq
#endif
