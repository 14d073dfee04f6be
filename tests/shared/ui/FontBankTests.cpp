#include "shared/ui/FallbackFace.h"
#include "shared/ui/FontBank.h"
#include "tests/support/User.h"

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
#if JUCE_MAJOR_VERSION >= 8
    GTEST_SKIP() << "JUCE 8 finds and reads the system's faces itself.";
#endif
    const juce::SharedResourcePointer<tsq::FontBank> fonts;
    const auto users = fonts->forUserText (30.0f, false);
    const auto box = drawn (fonts->get (30.0f, false), 0x416);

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
        juce::String wrong;
        const juce::SharedResourcePointer<tsq::FontBank> fonts;
        const auto serif = fontOf (dejaVu.getChildFile ("DejaVuSerif.ttf"), 30.0f);
        const auto sans = fontOf (dejaVu.getChildFile ("DejaVuSans.ttf"), 30.0f);

        const juce::String word (juce::CharPointer_UTF8 ("Жизнь"));
        juce::StringArray texts { word }; // And each of its letters.

        for (const auto letter : word)
            texts.add (juce::String::charToString (letter));

        for (const auto isSemiBold : { false, true })
            for (const auto& text : texts)
            {
                const auto picture = drawn (fonts->forUserText (30.0f, isSemiBold), text);

                if (! samePicture (picture, drawn (serif, text)) || samePicture (picture, drawn (sans, text)))
                    wrong << text << " is not drawn in DejaVu Serif, face 1" << (isSemiBold ? ", semi-bold\n" : "\n");
            }

        return wrong;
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

TEST (FontBank, WhereTheSystemHasNoFaceTheUsersTextIsDrawnAsTheSuitesBoxes)
{
    const auto check = []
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
    };

    // JUCE 8.0.12 took the face that fontconfig did not find, and crashed.
    expectInNewProcessWith ({ { "FONTCONFIG_FILE", fontconfigWith ({}).getFullPathName() } }, check);
}
} // namespace test
