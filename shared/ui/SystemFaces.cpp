/*
 * Finds out, on Linux, which installed faces have a character, in what order to try them, whether
 * one opens and which typeface draws it. A single Knowledge object holds a fontconfig
 * configuration and fills its tables as they are first asked for; the free functions at the end
 * only forward to it. Sorting for a weight gives Listed faces, whose file and index are then the
 * key to the made faces, so weights share them. A mutex guards the tables.
 */
#include "shared/ui/SystemFaces.h"

#include "shared/ui/FallbackFace.h"
#include "shared/ui/OutlineFace.h"

#if JUCE_MAJOR_VERSION >= 8 && JUCE_LINUX
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace tsq
{
namespace
{
// Atomic because systemFaceCosts reads them without the lock under which they are raised. Only
// sorts count as searches, not the matches behind juceSearchOpens.
std::atomic<int> searches { 0 }, filesRead { 0 }, typefacesBuilt { 0 };
} // namespace

SystemFaceCosts systemFaceCosts() { return { searches.load(), filesRead.load(), typefacesBuilt.load() }; }

#if JUCE_LINUX
namespace systemFaces
{
namespace
{
/** A face as this process has made it. */
struct Made
{
    // Separate from the typeface, since under JUCE 8 a face may open in FreeType and still be
    // missing from JUCE's own list, which leaves the typeface null.
    bool opens = false;
    juce::Typeface::Ptr typeface;
};

#if JUCE_MAJOR_VERSION >= 8
/** The face of the same family and style that JUCE lists itself, if it lists one. */
juce::Typeface::Ptr listedByJuce (const juce::String& family, const juce::String& style)
{
    if (family.isEmpty() || ! juce::Font::findAllTypefaceStyles (family).contains (style))
        return nullptr;

    return juce::Typeface::createSystemTypefaceFor (juce::Font (juce::FontOptions (family, style, 1.0f)));
}

/** Asks fontconfig as JUCE 8.0.12's own search asks it for a face of the system for the text. */
FcPattern* juceSearchFor (const juce::Typeface& lacking, const juce::String& text, const juce::String& language,
                          bool withFamily)
{
    // The caller owns the result and passes it to match, which destroys it.
    auto* const pattern = FcPatternCreate();
    const auto utf8 = [] (const juce::String& string) { return reinterpret_cast<const FcChar8*> (string.toRawUTF8()); };

    FcValue style {};
    style.type = FcTypeString;
    style.u.s = utf8 (lacking.getStyle());
    FcPatternAdd (pattern, FC_STYLE, style, FcFalse);

    auto* const characters = FcCharSetCreate();

    for (const auto character : text)
        FcCharSetAddChar (characters, static_cast<FcChar32> (character));

    // The pattern keeps a reference of its own, so the one made here is dropped at once. The
    // language set below is handled likewise.
    FcPatternAddCharSet (pattern, FC_CHARSET, characters);
    FcCharSetDestroy (characters);

    if (language.isNotEmpty())
    {
        auto* const languages = FcLangSetCreate();
        FcLangSetAdd (languages, utf8 (language));
        FcPatternAddLangSet (pattern, FC_LANG, languages);
        FcLangSetDestroy (languages);
    }

    if (withFamily)
    {
        FcValue family {};
        family.type = FcTypeString;
        family.u.s = utf8 (lacking.getName());
        // fontconfig ranks a weakly bound family below the language, where a strong one would rank
        // above it.
        FcPatternAddWeak (pattern, FC_FAMILY, family, FcFalse);
    }

    return pattern;
}
#endif

// Each public method takes the lock and the private ones rely on its being held. The mutex is not
// recursive, so a public method must not call another.
class Knowledge
{
public:
    ~Knowledge()
    {
        // Each listed face holds a reference to its coverage, taken in sort.
        for (auto& [weight, faces] : sorted)
            for (auto& face : faces)
                FcCharSetDestroy (face.coverage);

        if (all != nullptr)
            FcCharSetDestroy (all);

        if (config != nullptr)
            FcConfigDestroy (config);

#if JUCE_MAJOR_VERSION >= 8
        if (freeType != nullptr)
            FT_Done_FreeType (freeType);
#endif
    }

    bool anyHas (juce::juce_wchar character)
    {
        const std::scoped_lock held (lock);

        // Even without a configuration this yields an empty set rather than null, so the union is
        // built once and the answer is then no for every character.
        if (all == nullptr)
            all = unionOfAll();

        return FcCharSetHasChar (all, static_cast<FcChar32> (character)) != FcFalse;
    }

    // The reference stays valid after the lock is released: a map does not move its entries when
    // others are added, and a list is not changed once sorted.
    const std::vector<Listed>& inOrderFor (int weight)
    {
        const std::scoped_lock held (lock);
        // The entry exists before the sort, so an empty result is kept too and the weight is not
        // sorted again.
        const auto [known, isNew] = sorted.try_emplace (weight);

        if (isNew)
            known->second = sort (weight);

        return known->second;
    }

    bool opens (const Listed& face)
    {
        const std::scoped_lock held (lock);
        return made (face.file, face.index).opens;
    }

    juce::Typeface::Ptr typefaceOf (const Listed& face)
    {
        const std::scoped_lock held (lock);
        return made (face.file, face.index).typeface;
    }

#if JUCE_MAJOR_VERSION >= 8
    bool juceSearchOpens (const juce::Typeface& lacking, const juce::String& text, const juce::String& language)
    {
        const std::scoped_lock held (lock);

        // The first character is read below, and fontconfig would take a null configuration to
        // mean the process's current one.
        if (text.isEmpty() || configuration() == nullptr)
            return false;

        const auto first = text[0];
        const auto withFamily = match (juceSearchFor (lacking, text, language, true), first);

        // A first face that does not open settles the answer. One that opens and has the first
        // character is enough; if it lacks the character, the face found without the family must
        // open as well.
        if (! withFamily.has_value() || ! made (withFamily->file, withFamily->index).opens)
            return false;

        if (withFamily->hasFirst)
            return true;

        const auto withoutFamily = match (juceSearchFor (lacking, text, language, false), first);
        return withoutFamily.has_value() && made (withoutFamily->file, withoutFamily->index).opens;
    }
#endif

private:
    // Loads a configuration without making it the process's current one. A failed load leaves null
    // and is tried again at the next call.
    FcConfig* configuration()
    {
        if (config == nullptr)
            config = FcInitLoadConfigAndFonts();

        return config;
    }

    FcCharSet* unionOfAll()
    {
        auto* const found = FcCharSetCreate();
        // The call to configuration() must come first, as it fills config. The font set belongs to
        // the configuration and is not freed here.
        auto* const faces = configuration() != nullptr ? FcConfigGetFonts (config, FcSetSystem) : nullptr;

        for (int i = 0; faces != nullptr && i < faces->nfont; ++i)
            if (FcCharSet* has = nullptr; FcPatternGetCharSet (faces->fonts[i], FC_CHARSET, 0, &has) == FcResultMatch)
                FcCharSetMerge (found, has, nullptr);

        return found;
    }

    std::vector<Listed> sort (int weight)
    {
        std::vector<Listed> faces;

        if (configuration() == nullptr)
            return faces;

        ++searches;
        auto* const pattern = FcPatternCreate();
        FcPatternAddString (pattern, FC_FAMILY, reinterpret_cast<const FcChar8*> ("sans-serif"));
        // fontconfig has a weight scale of its own: OpenType 400 becomes 80, and 700 becomes 200.
        FcPatternAddInteger (pattern, FC_WEIGHT, FcWeightFromOpenType (weight));
        FcPatternAddInteger (pattern, FC_WIDTH, FC_WIDTH_CONDENSED);
        // FcFontSort expects a pattern that has been through both substitutions, the
        // configuration's rules first and then the defaults.
        FcConfigSubstitute (config, pattern, FcMatchPattern);
        FcDefaultSubstitute (pattern);

        // Untrimmed, so that every face of a collection stays. fontconfig ranks whether a face has the character above
        // its family, weight and width: the first here that has it is the one that a search for it would give.
        FcResult result {};

        if (auto* const found = FcFontSort (config, pattern, FcFalse, nullptr, &result))
        {
            for (int i = 0; i < found->nfont; ++i)
            {
                const auto* const face = found->fonts[i];
                FcChar8* file = nullptr;
                int index = 0;
                FcBool outline = FcFalse;
                FcCharSet* has = nullptr;

                // Bitmap faces and entries without a file, an index or a coverage are left out;
                // the rest keep fontconfig's order. FcCharSetCopy takes a reference, so the
                // coverage outlives the set destroyed below.
                if (FcPatternGetString (face, FC_FILE, 0, &file) == FcResultMatch
                    && FcPatternGetInteger (face, FC_INDEX, 0, &index) == FcResultMatch
                    && FcPatternGetBool (face, FC_OUTLINE, 0, &outline) == FcResultMatch && outline != FcFalse
                    && FcPatternGetCharSet (face, FC_CHARSET, 0, &has) == FcResultMatch)
                    faces.push_back ({ reinterpret_cast<const char*> (file), index, FcCharSetCopy (has) });
            }

            FcFontSetDestroy (found);
        }

        FcPatternDestroy (pattern);
        return faces;
    }

    // The index is part of the key because one collection file holds several faces. A failure is
    // stored like a success, so neither is tried twice, and filesRead counts both.
    const Made& made (const std::string& file, int index)
    {
        const auto [known, isNew] = madeFaces.try_emplace ({ file, index });

        if (isNew)
        {
            ++filesRead;

            if ((known->second = make (file.c_str(), index)).typeface != nullptr)
                ++typefacesBuilt;
        }

        return known->second;
    }

#if JUCE_MAJOR_VERSION >= 8
    Made make (const char* file, int index)
    {
        // Made at the first need and shared by later calls. After a failure it is null again, so
        // the next face tries anew.
        if (freeType == nullptr && FT_Init_FreeType (&freeType) != 0)
            freeType = nullptr;

        FT_Face face = nullptr;

        if (freeType == nullptr || FT_New_Face (freeType, file, index, &face) != 0)
            return {};

        const auto family = juce::String::fromUTF8 (face->family_name),
                   style = juce::String::fromUTF8 (face->style_name);
        // The names belong to the face, so they are copied into strings before it is closed.
        FT_Done_Face (face);
        return { true, listedByJuce (family, style) };
    }

    struct Match
    {
        std::string file;
        int index = 0;
        bool hasFirst = false;
    };

    /** The face that fontconfig gives for the search, which this takes and destroys. */
    std::optional<Match> match (FcPattern* search, juce::juce_wchar first)
    {
        // Needs config to be loaded, which juceSearchOpens sees to before it calls.
        FcConfigSubstitute (config, search, FcMatchPattern);
        FcDefaultSubstitute (search);

        FcResult result {};
        auto* const found = FcFontMatch (config, search, &result);
        FcPatternDestroy (search);

        std::optional<Match> given;
        FcChar8* file = nullptr;
        int index = 0;
        FcCharSet* has = nullptr;

        // The path and the coverage belong to the found pattern, so the path is copied and the
        // character looked up before that is destroyed.
        if (found != nullptr && result == FcResultMatch
            && FcPatternGetString (found, FC_FILE, 0, &file) == FcResultMatch
            && FcPatternGetInteger (found, FC_INDEX, 0, &index) == FcResultMatch)
            given = Match { reinterpret_cast<const char*> (file), index,
                            FcPatternGetCharSet (found, FC_CHARSET, 0, &has) == FcResultMatch
                                && FcCharSetHasChar (has, static_cast<FcChar32> (first)) != FcFalse };

        if (found != nullptr)
            FcPatternDestroy (found);

        return given;
    }

    FT_Library freeType = nullptr;
#else
    static Made make (const char* file, int index)
    {
        auto typeface = outlineFaceIn (file, index);
        // Braces evaluate from left to right, so the test for null comes before the pointer is
        // moved away.
        return { typeface != nullptr, std::move (typeface) };
    }
#endif

    std::mutex lock;
    FcConfig* config = nullptr;
    FcCharSet* all = nullptr;
    std::map<int, std::vector<Listed>> sorted;             // By weight.
    std::map<std::pair<std::string, int>, Made> madeFaces; // By file and index.
};

Knowledge& knowledge()
{
    // Built at the first call, which C++ makes safe between threads, and destroyed as the
    // process's statics are.
    static Knowledge shared;
    return shared;
}
} // namespace

bool anyHas (juce::juce_wchar character) { return knowledge().anyHas (character); }

const std::vector<Listed>& inOrderFor (int weight) { return knowledge().inOrderFor (weight); }

bool opens (const Listed& face) { return knowledge().opens (face); }

juce::Typeface::Ptr typefaceOf (const Listed& face) { return knowledge().typefaceOf (face); }

#if JUCE_MAJOR_VERSION >= 8
bool juceSearchOpens (const juce::Typeface& lacking, const juce::String& text, const juce::String& language)
{
    return knowledge().juceSearchOpens (lacking, text, language);
}
#endif
} // namespace systemFaces
#endif
} // namespace tsq
