#include "shared/ui/FontBank.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

namespace test
{
namespace
{
juce::Image drawn (const juce::Font& font, juce::juce_wchar character)
{
    juce::Image image (juce::Image::SingleChannel, 48, 48, true);
    juce::Graphics g (image);
    g.setFont (font);
    g.drawSingleLineText (juce::String::charToString (character), 8, 36);
    return image;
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
} // namespace test
