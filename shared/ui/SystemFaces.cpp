#include "shared/ui/SystemFaces.h"

#include "shared/ui/FallbackFace.h"
#include "shared/ui/OutlineFace.h"

namespace tsq
{
namespace
{
std::atomic<int> searches { 0 }, filesRead { 0 }, typefacesBuilt { 0 };
} // namespace

SystemFaceCosts systemFaceCosts() { return { searches.load(), filesRead.load(), typefacesBuilt.load() }; }

#if JUCE_LINUX
namespace systemFaces
{
namespace
{
class Knowledge
{
public:
    ~Knowledge()
    {
#if JUCE_MAJOR_VERSION < 8
        for (auto& [weight, faces] : sorted)
            for (auto& face : faces)
                FcCharSetDestroy (face.coverage);
#endif

        if (all != nullptr)
            FcCharSetDestroy (all);

        if (config != nullptr)
            FcConfigDestroy (config);
    }

    bool anyHas (juce::juce_wchar character)
    {
        const std::scoped_lock held (lock);

        if (all == nullptr)
            all = unionOfAll();

        return FcCharSetHasChar (all, static_cast<FcChar32> (character)) != FcFalse;
    }

#if JUCE_MAJOR_VERSION < 8
    const std::vector<Listed>& inOrderFor (int weight)
    {
        const std::scoped_lock held (lock);
        const auto [known, isNew] = sorted.try_emplace (weight);

        if (isNew)
            known->second = sort (weight);

        return known->second;
    }

    juce::Typeface::Ptr typefaceOf (const Listed& face)
    {
        const std::scoped_lock held (lock);
        const auto [known, isNew] = typefaces.try_emplace ({ face.file, face.index });

        if (isNew)
        {
            ++filesRead;

            if ((known->second = outlineFaceIn (face.file.c_str(), face.index)) != nullptr)
                ++typefacesBuilt;
        }

        return known->second;
    }
#endif

private:
    FcConfig* configuration()
    {
        if (config == nullptr)
            config = FcInitLoadConfigAndFonts();

        return config;
    }

    FcCharSet* unionOfAll()
    {
        auto* const found = FcCharSetCreate();
        auto* const faces = configuration() != nullptr ? FcConfigGetFonts (config, FcSetSystem) : nullptr;

        for (int i = 0; faces != nullptr && i < faces->nfont; ++i)
            if (FcCharSet* has = nullptr; FcPatternGetCharSet (faces->fonts[i], FC_CHARSET, 0, &has) == FcResultMatch)
                FcCharSetMerge (found, has, nullptr);

        return found;
    }

#if JUCE_MAJOR_VERSION < 8
    std::vector<Listed> sort (int weight)
    {
        std::vector<Listed> faces;

        if (configuration() == nullptr)
            return faces;

        ++searches;
        auto* const pattern = FcPatternCreate();
        FcPatternAddString (pattern, FC_FAMILY, reinterpret_cast<const FcChar8*> ("sans-serif"));
        FcPatternAddInteger (pattern, FC_WEIGHT, FcWeightFromOpenType (weight));
        FcPatternAddInteger (pattern, FC_WIDTH, FC_WIDTH_CONDENSED);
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
#endif

    std::mutex lock;
    FcConfig* config = nullptr;
    FcCharSet* all = nullptr;
#if JUCE_MAJOR_VERSION < 8
    std::map<int, std::vector<Listed>> sorted;                            // By weight.
    std::map<std::pair<std::string, int>, juce::Typeface::Ptr> typefaces; // By file and index.
#endif
};

Knowledge& knowledge()
{
    static Knowledge shared;
    return shared;
}
} // namespace

bool anyHas (juce::juce_wchar character) { return knowledge().anyHas (character); }

#if JUCE_MAJOR_VERSION < 8
const std::vector<Listed>& inOrderFor (int weight) { return knowledge().inOrderFor (weight); }

juce::Typeface::Ptr typefaceOf (const Listed& face) { return knowledge().typefaceOf (face); }
#endif
} // namespace systemFaces
#endif
} // namespace tsq
