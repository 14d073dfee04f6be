#include "shared/ui/FallbackFace.h"
#include "shared/ui/FontBank.h"
#include "shared/ui/Knob.h"
#include "tests/support/Probe.h"
#include "tests/support/User.h"

#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace test
{
namespace
{
juce::Image drawn (const juce::Font& font, const juce::String& text)
{
    juce::Image image (juce::Image::SingleChannel, 48 * std::max (1, text.length()), 48, true);
    juce::Graphics g (image);
    g.setFont (font);
    g.drawSingleLineText (text, 8, 36);
    return image;
}

juce::Image drawn (const juce::Font& font, juce::juce_wchar character)
{
    return drawn (font, juce::String::charToString (character));
}

juce::Font fontOf (const juce::File& file, float height)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    const auto face = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
#if JUCE_MAJOR_VERSION >= 8
    return juce::FontOptions (face).withHeight (height);
#else
    return juce::Font (face).withHeight (height);
#endif
}

/** The font as it draws by itself, with its box for each character that it lacks. */
juce::Font withoutFallback (juce::Font font)
{
#if JUCE_MAJOR_VERSION >= 8
    font.setFallbackEnabled (false);
#endif
    return font;
}

const juce::File dejaVu ("/usr/share/fonts/truetype/dejavu"); // Of fonts-dejavu-core, which ./dev installs.

/** A font collection, as a .ttc file of fonts-noto-cjk is, of the faces of these font files in their order: a header
    with the place of each face's table directory, the directories, then the tables. Places count from the start of
    the file, and each table starts on a multiple of four bytes. */
juce::MemoryBlock collectionOf (const std::vector<juce::File>& fonts)
{
    std::vector<juce::MemoryBlock> faces (fonts.size());

    for (size_t i = 0; i < fonts.size(); ++i)
        fonts[i].loadFileAsData (faces[i]);

    const auto read = [] (const juce::MemoryBlock& data, size_t at, int bytes)
    {
        uint32_t value = 0;

        for (int i = 0; i < bytes; ++i)
            value = value << 8 | static_cast<uint8_t> (data[at + static_cast<size_t> (i)]);

        return value;
    };
    const auto numTables = [&] (const juce::MemoryBlock& face) { return read (face, 4, 2); };
    const auto padded = [] (uint32_t length) { return (length + 3) & ~3u; };

    juce::MemoryOutputStream out;
    out.write ("ttcf", 4);
    out.writeIntBigEndian (0x00010000);
    out.writeIntBigEndian (static_cast<int> (faces.size()));

    auto place = static_cast<uint32_t> (12 + 4 * faces.size());

    for (const auto& face : faces)
    {
        out.writeIntBigEndian (static_cast<int> (place));
        place += 12 + 16 * numTables (face);
    }

    for (const auto& face : faces)
    {
        out.write (face.getData(), 12); // Its version and its count of tables, with the count's helpers.

        for (uint32_t table = 0; table < numTables (face); ++table)
        {
            const auto record = 12 + 16 * static_cast<size_t> (table);
            out.write (static_cast<const char*> (face.getData()) + record, 8); // The tag and the checksum.
            out.writeIntBigEndian (static_cast<int> (place));
            out.writeIntBigEndian (static_cast<int> (read (face, record + 12, 4)));
            place += padded (read (face, record + 12, 4));
        }
    }

    for (const auto& face : faces)
        for (uint32_t table = 0; table < numTables (face); ++table)
        {
            const auto record = 12 + 16 * static_cast<size_t> (table);
            const auto length = read (face, record + 12, 4);
            out.write (static_cast<const char*> (face.getData()) + read (face, record + 8, 4), length);
            out.writeRepeatedByte (0, padded (length) - length);
        }

    return out.getMemoryBlock();
}

/** A configuration of fontconfig with the faces of one folder, or none, and a family that it puts first for every
    text, if one is named. */
juce::File fontconfigWith (const juce::File& folder, const juce::String& firstFamily = {})
{
    juce::XmlElement config ("fontconfig");
    config.createNewChildElement ("cachedir")->addTextElement (homeFolder().getChildFile ("Cache").getFullPathName());

    if (folder != juce::File())
        config.createNewChildElement ("dir")->addTextElement (folder.getFullPathName());

    if (firstFamily.isNotEmpty())
    {
        auto* const edit = config.createNewChildElement ("match")->createNewChildElement ("edit");
        edit->setAttribute ("name", "family");
        edit->setAttribute ("mode", "prepend");
        edit->setAttribute ("binding", "strong");
        edit->createNewChildElement ("string")->addTextElement (firstFamily);
    }

    const auto file = homeFolder().getChildFile ("fonts.conf");
    config.writeTo (file);
    return file;
}

/** The number of faces that fontconfig lists in the configuration. Where its cache does not hold them yet, it reads
    the files and writes their cache, as fc-cache would. */
int facesListedBy (const juce::File& configuration)
{
    auto* const config = FcConfigCreate();
    FcConfigParseAndLoad (config, reinterpret_cast<const FcChar8*> (configuration.getFullPathName().toRawUTF8()),
                          FcTrue);
    FcConfigBuildFonts (config);
    const auto* const faces = FcConfigGetFonts (config, FcSetSystem);
    const auto listed = faces != nullptr ? faces->nfont : 0;
    FcConfigDestroy (config);
    return listed;
}

/** Cuts the file short where it lies, so that its folder, by which fontconfig knows whether its cache holds, is left
    as it was. */
void cutShort (const juce::File& file, int64_t size)
{
    std::filesystem::resize_file (file.getFullPathName().toStdString(), static_cast<std::uintmax_t> (size));
}

/** Runs the check in a new process of this test program that has these variables in its environment, as a host's
    would that was started with them: a process reads the configuration of fontconfig once, with its first font. The
    check gives what it found wrong. */
void expectInNewProcessWith (const std::map<std::string, juce::String>& environment,
                             const std::function<juce::String()>& check)
{
    std::map<std::string, std::optional<std::string>> before;

    for (const auto& [name, value] : environment)
    {
        const auto* const was = std::getenv (name.c_str());
        before[name] = was != nullptr ? std::optional<std::string> (was) : std::nullopt;
        setenv (name.c_str(), value.toRawUTF8(), 1);
    }

    GTEST_FLAG_SET (death_test_style, "threadsafe"); // A program started anew, not a copy that has read its fonts.
    EXPECT_EXIT (
        {
            const auto wrong = check();
            std::fputs (wrong.toRawUTF8(), stderr);
            std::_Exit (wrong.isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode (0), "");

    for (const auto& [name, value] : before)
        if (value.has_value())
            setenv (name.c_str(), value->c_str(), 1);
        else
            unsetenv (name.c_str());
}

/** What differs where the user's text is not drawn as the suite's boxes. */
juce::String wrongUnlessDrawnAsTheSuitesBoxes()
{
    juce::String wrong;
    const juce::SharedResourcePointer<tsq::FontBank> fonts;
    const juce::String name (juce::CharPointer_UTF8 ("Мой звук 日本語"));

    for (const auto isSemiBold : { false, true })
    {
        const auto users = fonts->forUserText (30.0f, isSemiBold);
        const auto boxes = withoutFallback (fonts->get (30.0f, isSemiBold));
        const auto weight = isSemiBold ? ", semi-bold\n" : "\n";

        if (! samePicture (drawn (users, name), drawn (boxes, name)))
            wrong << "The name is not drawn as the suite's boxes" << weight;

        if (tsq::textWidth (users, name) != tsq::textWidth (boxes, name))
            wrong << "The name is not as wide as the suite's boxes" << weight;
    }

    return wrong;
}

/** What differs where the word and each of its letters in the user's text are not drawn in the face expected at
    each weight, or are drawn in the other face. */
juce::String wrongUnlessDrawnIn (const juce::String& word,
                                 const std::function<std::pair<juce::Font, juce::Font> (bool)>& expectedAndOther)
{
    juce::String wrong;
    const juce::SharedResourcePointer<tsq::FontBank> fonts;
    juce::StringArray texts { word };

    for (const auto letter : word)
        texts.add (juce::String::charToString (letter));

    for (const auto isSemiBold : { false, true })
    {
        const auto [expected, other] = expectedAndOther (isSemiBold);

        for (const auto& text : texts)
        {
            const auto picture = drawn (fonts->forUserText (30.0f, isSemiBold), text);

            if (! samePicture (picture, drawn (expected, text)) || samePicture (picture, drawn (other, text)))
                wrong << text << " is not drawn in " << expected.getTypefaceName() << " " << expected.getTypefaceStyle()
                      << (isSemiBold ? ", semi-bold\n" : "\n");
        }
    }

    return wrong;
}
} // namespace

TEST (FontBank, TextOfTheUserIsDrawnInTheSuitesFaceWhereItHasTheCharacterAndInTheSystemsElsewhere)
{
    const juce::SharedResourcePointer<tsq::FontBank> fonts;

    for (const auto isSemiBold : { false, true })
    {
        SCOPED_TRACE (isSemiBold ? "semi-bold" : "medium");
        const auto suite = fonts->get (30.0f, isSemiBold), users = fonts->forUserText (30.0f, isSemiBold);

        // A face draws every character that it lacks as the same box, and the suite's has no Cyrillic.
        const juce::String letters (juce::CharPointer_UTF8 ("Мойзвк"));

        for (int i = 0; i < letters.length(); ++i)
            for (int j = i + 1; j < letters.length(); ++j)
                EXPECT_FALSE (samePicture (drawn (users, letters[i]), drawn (users, letters[j])))
                    << letters.substring (i, i + 1) << letters.substring (j, j + 1);

        for (const auto character : juce::String ("Bass 7&"))
            EXPECT_TRUE (samePicture (drawn (users, character), drawn (suite, character)))
                << juce::String::charToString (character);

        // The width of a mixed name follows its characters, each in its face.
        const juce::String name (juce::CharPointer_UTF8 ("Мой Bass"));
        EXPECT_NEAR (tsq::textWidth (users, name),
                     tsq::textWidth (users, name.substring (0, 4)) + tsq::textWidth (suite, "Bass"), 1.0f);
    }
}

TEST (FontBank, AnEditorOpenedAfterTheLastOneClosedDrawsTheUsersTextInTheSameFaces)
{
    // JUCE 7 keeps laid-out text and glyphs by a font's name, style and height, past the editor that drew them: faces
    // of one name must number their glyphs alike, and only one face can promise that.
    const auto faceForUserText = [] (bool isSemiBold)
    {
        const juce::SharedResourcePointer<tsq::FontBank> fonts;
        return fonts->forUserText (20.0f, isSemiBold).getTypefacePtr();
    };

    for (const auto isSemiBold : { false, true })
    {
        const auto first = faceForUserText (isSemiBold);
        EXPECT_EQ (faceForUserText (isSemiBold), first);
    }
}

TEST (FontBank, FiftyNewLettersOfOneFaceCostAtMostOneSearchOneReadOfItsFileAndOneTypeface)
{
    const juce::SharedResourcePointer<tsq::FontBank> fonts;
    const auto users = fonts->forUserText (30.0f, false);
    const auto box = drawn (withoutFallback (fonts->get (30.0f, false)), 0x416);

    const auto drawAll = [&]
    {
        const auto before = tsq::systemFaceCosts();

        for (juce::juce_wchar letter = 0x410; letter < 0x410 + 50; ++letter) // From А to с.
            EXPECT_FALSE (samePicture (drawn (users, letter), box)) << juce::String::charToString (letter);

        const auto after = tsq::systemFaceCosts();
        return tsq::SystemFaceCosts { after.searches - before.searches, after.filesRead - before.filesRead,
                                      after.typefacesBuilt - before.typefacesBuilt };
    };

    const auto first = drawAll();
    EXPECT_LE (first.searches, 1);
    EXPECT_LE (first.filesRead, 1);
    EXPECT_LE (first.typefacesBuilt, 1);

    const auto again = drawAll();
    EXPECT_EQ (again.searches + again.filesRead + again.typefacesBuilt, 0);
}

TEST (FontBank, TheUsersTextIsDrawnInAFaceOfACollectionOtherThanTheFirst)
{
    const auto check = []
    {
        const auto serif = fontOf (dejaVu.getChildFile ("DejaVuSerif.ttf"), 30.0f);
        const auto sans = fontOf (dejaVu.getChildFile ("DejaVuSans.ttf"), 30.0f);
        return wrongUnlessDrawnIn (juce::CharPointer_UTF8 ("Жизнь"), [&] (bool) { return std::pair (serif, sans); });
    };

    // As fontconfig gives faces 1 to 3 of Noto's CJK collection in a Korean or Chinese locale. JUCE 7 lists no face of
    // a collection, and through JUCE_FONT_PATH this process's JUCE lists no face at all.
    const auto folder = homeFolder().getChildFile ("Collection");
    folder.createDirectory();
    const auto collection =
        collectionOf ({ dejaVu.getChildFile ("DejaVuSans.ttf"), dejaVu.getChildFile ("DejaVuSerif.ttf") });
    folder.getChildFile ("DejaVu.ttc").replaceWithData (collection.getData(), collection.getSize());

    expectInNewProcessWith ({ { "FONTCONFIG_FILE", fontconfigWith (folder, "DejaVu Serif").getFullPathName() },
                              { "JUCE_FONT_PATH", folder.getFullPathName() } },
                            check);
}

TEST (FontBank, TheUsersTextInAnotherScriptIsDrawnInTheSystemsFaceOfTheClosestWeight)
{
    const auto check = []
    {
        const auto regular = fontOf (dejaVu.getChildFile ("DejaVuSans.ttf"), 30.0f);
        const auto bold = fontOf (dejaVu.getChildFile ("DejaVuSans-Bold.ttf"), 30.0f);
        return wrongUnlessDrawnIn (juce::CharPointer_UTF8 ("Жизнь"), [&] (bool isSemiBold)
                                   { return isSemiBold ? std::pair (bold, regular) : std::pair (regular, bold); });
    };

    // Neither face has the weight asked for: semi-bold is closer to bold, medium to regular.
    const auto folder = homeFolder().getChildFile ("Faces");
    folder.createDirectory();

    for (const auto* const name : { "DejaVuSans.ttf", "DejaVuSans-Bold.ttf" })
        dejaVu.getChildFile (name).copyFileTo (folder.getChildFile (name));

    expectInNewProcessWith ({ { "FONTCONFIG_FILE", fontconfigWith (folder).getFullPathName() },
                              { "JUCE_FONT_PATH", folder.getFullPathName() } },
                            check);
}

TEST (FontBank, WhereTheSystemHasNoFaceTheUsersTextIsDrawnAsTheSuitesBoxes)
{
    // JUCE 8.0.12 took the face that fontconfig did not find, and crashed.
    expectInNewProcessWith ({ { "FONTCONFIG_FILE", fontconfigWith ({}).getFullPathName() } },
                            wrongUnlessDrawnAsTheSuitesBoxes);
}

TEST (FontBank, WhereTheSystemHasNoFaceAKnobsFieldTakesTextInAnyScript)
{
    const auto check = []
    {
        juce::String wrong;
        Rig<ProbeProcessor> rig;
        const auto editor = openEditor (rig);
        auto& field = find<tsq::Knob> (*editor, probeId::gain).valueLabel;

        field.showEditor();
        auto& typing = *field.getCurrentTextEditor();
        const auto valueShown = pictureOf (typing);

        for (const auto* const typed : { "Мой", "日本 5" })
        {
            const juce::String text { juce::CharPointer_UTF8 (typed) };
            typing.setText (text, false);

            if (samePicture (pictureOf (typing), valueShown))
                wrong << text << " is not drawn\n";
        }

        field.hideEditor (false);
        return wrong;
    };

    expectInNewProcessWith ({ { "FONTCONFIG_FILE", fontconfigWith ({}).getFullPathName() } }, check);
}

TEST (FontBank, WhereAFaceThatFontconfigListsDoesNotOpenTheUsersTextIsDrawnAsTheSuitesBoxes)
{
    // Faces cut short after fontconfig read them whole, as by a disk that filled up or an update that stopped halfway.
    // The collection stands for Noto's CJK faces.
    const auto single = [] (juce::MemoryBlock& data) { dejaVu.getChildFile ("DejaVuSans.ttf").loadFileAsData (data); };
    const auto collection = [] (juce::MemoryBlock& data) {
        data = collectionOf ({ dejaVu.getChildFile ("DejaVuSans.ttf"), dejaVu.getChildFile ("DejaVuSerif.ttf") });
    };

    const struct
    {
        const char* what;
        std::function<void (juce::MemoryBlock&)> read;
        const char* fileName;
        double keptFraction; // Of its length, where keptBytes is 0.
        int keptBytes;
    } cases[] {
        { "a face cut to half", single, "DejaVuSans.ttf", 0.5, 0 },
        { "a face cut to 1 kB", single, "DejaVuSans.ttf", 0.0, 1024 },
        { "a collection cut to 1 kB, past its directories", collection, "DejaVu.ttc", 0.0, 1024 },
        { "a collection cut to a tenth", collection, "DejaVu.ttc", 0.1, 0 },
        { "a collection cut to half", collection, "DejaVu.ttc", 0.5, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto folder = homeFolder().getChildFile ("Cut").getNonexistentChildFile (c.what, {}, false);
        folder.createDirectory();

        juce::MemoryBlock data;
        c.read (data);
        const auto file = folder.getChildFile (c.fileName);
        file.replaceWithData (data.getData(), data.getSize());

        const auto configuration = fontconfigWith (folder);
        const auto listedWhole = facesListedBy (configuration);
        cutShort (file, c.keptBytes > 0 ? c.keptBytes
                                        : static_cast<int64_t> (c.keptFraction * static_cast<double> (data.getSize())));
        ASSERT_GT (listedWhole, 0);
        ASSERT_EQ (facesListedBy (configuration), listedWhole) << "fontconfig read the file again";

        expectInNewProcessWith ({ { "FONTCONFIG_FILE", configuration.getFullPathName() } },
                                wrongUnlessDrawnAsTheSuitesBoxes);
    }
}
} // namespace test
