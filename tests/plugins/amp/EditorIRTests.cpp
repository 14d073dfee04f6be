/*
 * Drives the editor as a user would, by dropping files, clicking the step buttons and moving
 * through the undo history, and reads back the texts, messages and pictures that it shows. Impulse
 * responses are written into a Cabs folder below the home folder. Since the editor follows the
 * processor on its tick, the helpers tick after each action, before anything is read.
 */
#include "plugins/amp/PluginEditor.h"
#include "plugins/amp/ui/IRFileActions.h"
#include "plugins/amp/ui/IRView.h"
#include "plugins/amp/ui/SpeakerView.h"
#include "plugins/amp/ui/ToneView.h"
#include "tests/plugins/amp/EditorRig.h"
#include "tests/support/Files.h"

namespace test
{
namespace id = amp::id;

class KyrrelIRFiles : public AmpEditorRig
{
protected:
    static constexpr auto unreadable = "This file can't be read as an impulse response.";

    /** Two equal taps, 24 samples apart: a notch at 1 kHz and a peak at 2 kHz. */
    static juce::File comb (const juce::String& name)
    {
        // At 48 kHz, 24 samples are 0.5 ms: half a cycle at 1 kHz, where the taps cancel, and a
        // whole one at 2 kHz, where they add up.
        auto response = impulse (256, 0.5f, 1);
        response.setSample (0, 24, 0.5f);
        return wavFile ("Cabs/" + name, response);
    }

    // A file of a single sample, which the loader must refuse. Given the name of an existing file,
    // it takes that file's place.
    static juce::File damaged (const juce::String& name) { return wavFile ("Cabs/" + name, impulse (1)); }

    void drop (const juce::File& file)
    {
        auto& irView = get<amp::IRView>();
        // Either view takes a drop, but the file has to go to the one that is on screen.
        auto& target = irView.isVisible() ? static_cast<amp::IRDropView&> (irView) : get<amp::SpeakerView>();
        ASSERT_TRUE (target.isInterestedInFileDrag (file.getFullPathName()));

        target.filesDropped (file.getFullPathName(), 0, 0);
        tick();
    }

    juce::TextButton& stepButton (int direction)
    {
        return button (direction > 0 ? "Next IR in this folder" : "Previous IR in this folder");
    }

    juce::String step (int direction)
    {
        click (stepButton (direction));
        tick();
        return shown();
    }

    juce::String shown()
    {
        // Folder, name and position in one string, so one comparison checks all three. With no
        // response loaded it is "||".
        const auto& texts = get<amp::IRView>().getTexts();
        return texts.folderName + "|" + texts.irName + "|" + texts.position;
    }

    const juce::File folder = homeFolder().getChildFile ("Cabs");
};

TEST_F (KyrrelIRFiles, OnlyASingleAudioFileMayBeDroppedAndItLightsTheView)
{
    auto& speaker = get<amp::SpeakerView>();
    EXPECT_TRUE (speaker.isInterestedInFileDrag ({ "/cabs/a.AIFF" }));
    EXPECT_FALSE (speaker.isInterestedInFileDrag ({ "/cabs/a.mp3" }));
    EXPECT_FALSE (speaker.isInterestedInFileDrag ({ "/cabs/a.wav", "/cabs/b.wav" }));

    // The picture at rest is the measure for both ways out of a drag: leaving and dropping must
    // each put the light out again.
    const auto atRest = pictureOf (speaker);
    speaker.fileDragEnter ({ "/cabs/a.wav" }, 0, 0);
    EXPECT_FALSE (samePicture (pictureOf (speaker), atRest));
    speaker.fileDragExit ({ "/cabs/a.wav" });
    EXPECT_TRUE (samePicture (pictureOf (speaker), atRest));

    speaker.fileDragEnter ({ "/cabs/a.wav" }, 0, 0);
    speaker.filesDropped ({ "/cabs/a.wav" }, 0, 0);
    EXPECT_TRUE (samePicture (pictureOf (speaker), atRest));
}

TEST_F (KyrrelIRFiles, ADroppedFilePlaysAndSurvivesSaveAndRestoreWithoutTheFile)
{
    // The notch against the peak, so the amplifier's overall level drops out.
    const auto notchDb = [] (Host& host) { return host.gainDbAt (1000.0, -40.0) - host.gainDbAt (2000.0, -40.0); };

    rig.set ({ { id::model, 0 }, { id::room, 0 } });
    // Without the comb the two frequencies must lie closer than this, or the -40 dB below would
    // prove nothing.
    ASSERT_GT (notchDb (rig), -20.0);

    drop (comb ("Comb"));
    EXPECT_TRUE (isShown (get<amp::IRView>()));
    EXPECT_EQ (shown(), "Cabs|Comb|1 of 1");
    // The only file in its folder has no neighbour to step to.
    EXPECT_FALSE (stepButton (+1).isEnabled() || stepButton (-1).isEnabled());
    EXPECT_EQ (get<amp::ToneView>().getCaption(), "");
    EXPECT_TRUE (eventually ([&] { return notchDb (rig) < -40.0; }));

    Rig<KyrrelAudioProcessor> elsewhere;
    // Deleted before the restore, so the response can come from nowhere but the saved state. The
    // checks after it do not wait: prepare() must leave the response ready to play.
    ASSERT_TRUE (folder.deleteRecursively());
    elsewhere.restore (rig.save());
    elsewhere.prepare (elsewhere.getSetup());
    EXPECT_LT (notchDb (elsewhere), -40.0);

    const auto reopened = openEditor (elsewhere);
    EXPECT_EQ (find<amp::IRView> (*reopened).getTexts().irName, "Comb");
    EXPECT_EQ (find<amp::IRView> (*reopened).getTexts().position, "In session");
}

TEST_F (KyrrelIRFiles, ATickNeedNotWaitForAHostThreadThatHoldsTheStateItHasJustRestored)
{
    comb ("First");
    Rig<KyrrelAudioProcessor> other;
    ASSERT_EQ (other.processor.loadIR (comb ("Second")), "");
    const auto withSecond = other.save();
    // Starts from a built-in cabinet, so the tick has to change the view as well as the texts.
    setAndTick ({ { id::cab, 3 } });

    // No other tick follows, so the checks below see what this one has shown while the state was
    // held.
    EXPECT_TRUE (rig.restoreAndHoldTheStateWhile (withSecond,
                                                  [&] { dynamic_cast<KyrrelAudioProcessorEditor&> (*editor).tick(); }));
    EXPECT_TRUE (isShown (get<amp::IRView>()));
    EXPECT_EQ (shown(), "Cabs|Second|2 of 2");
    EXPECT_EQ (get<amp::ToneView>().getCaption(), "");
}

TEST_F (KyrrelIRFiles, UndoingALoadBringsBackTheSpeakerAndKeepsTheResponseForLater)
{
    setAndTick ({ { id::cab, 3 } });
    drop (comb ("Comb"));

    rig.processor.history.undo();
    tick();
    EXPECT_TRUE (isShown (get<amp::SpeakerView>()));
    EXPECT_EQ (get<amp::ToneView>().getCaption(), "4x12 Closed");

    // Choosing the user's own response again must bring back the one loaded before the undo,
    // without another drop.
    setAndTick ({ { id::cab, 7 } });
    EXPECT_EQ (shown(), "Cabs|Comb|1 of 1");
    EXPECT_EQ (get<amp::ToneView>().getCaption(), "");
}

TEST_F (KyrrelIRFiles, ABadFileShowsItsMessageAndChangesNothingUntilAGoodOneClearsIt)
{
    // The whole state is compared, so a refused file may not leave even its name or path behind.
    const auto before = rig.save();
    const auto withoutMessage = pictureOf (*editor);

    drop (damaged ("Bad"));
    EXPECT_EQ (message(), unreadable);
    EXPECT_FALSE (samePicture (pictureOf (*editor), withoutMessage));
    EXPECT_EQ (rig.save(), before);

    setAndTick ({ { id::cab, 7 } });
    EXPECT_EQ (shown(), "||");

    drop (comb ("Good"));
    EXPECT_EQ (message(), "");
    // The position counts the files in the folder, readable or not: Bad is the first and Good the
    // second.
    EXPECT_EQ (shown(), "Cabs|Good|2 of 2");
}

TEST_F (KyrrelIRFiles, NamesInAnotherScriptShow)
{
    // The suite's face has no Cyrillic. Drawn as its boxes, two names of as many letters would look alike.
    std::vector<juce::Image> pictures;

    for (const auto* name : { "Звук", "Вода" })
    {
        const auto file = comb (juce::CharPointer_UTF8 (name));
        drop (file);
        ASSERT_EQ (get<amp::IRView>().getTexts().irName, juce::String (juce::CharPointer_UTF8 (name)));
        pictures.push_back (pictureOf (get<amp::IRView>()));
        file.deleteFile(); // So that each is the only file of its folder.
    }

    EXPECT_FALSE (samePicture (pictures[0], pictures[1]));
}

TEST_F (KyrrelIRFiles, SteppingSkipsDamagedFilesAndGoesAroundTheFolder)
{
    damaged ("cab 3");
    comb ("cab 10");
    comb ("cab 1");
    // The order goes by number and not by letter: cab 1, 2, 3, 10. From cab 2 a step forward
    // passes the damaged cab 3 and lands on cab 10, the fourth, and the next goes around to cab 1.
    drop (comb ("cab 2"));

    EXPECT_EQ (step (+1), "Cabs|cab 10|4 of 4");
    EXPECT_EQ (step (+1), "Cabs|cab 1|1 of 4");
    EXPECT_EQ (step (-1), "Cabs|cab 10|4 of 4");
    EXPECT_EQ (step (-1), "Cabs|cab 2|2 of 4");

    // With the other files damaged, the search goes around and ends at cab 2 itself, which still
    // loads, so there is no message.
    damaged ("cab 1");
    damaged ("cab 10");
    EXPECT_EQ (step (+1), "Cabs|cab 2|2 of 4");
    EXPECT_EQ (message(), "");

    // Now no file in the folder can be read. The loaded response stays, and the message appears.
    damaged ("cab 2");
    EXPECT_EQ (step (+1), "Cabs|cab 2|2 of 4");
    EXPECT_EQ (message(), unreadable);
}

TEST_F (KyrrelIRFiles, SteppingCopesWithAFileOrAFolderThatHasGone)
{
    comb ("a");
    comb ("c");

    // With b gone from the disk there is no place to step from, so the position gives just the
    // number of files. A step forward then takes the first file, a, and a step back the last, c.
    for (const auto direction : { +1, -1 })
    {
        const auto file = comb ("b");
        drop (file);
        ASSERT_TRUE (file.deleteFile());
        reopen();

        EXPECT_EQ (shown(), "Cabs|b|2 files");
        EXPECT_EQ (step (direction), direction > 0 ? "Cabs|a|1 of 2" : "Cabs|c|2 of 2");
    }

    ASSERT_TRUE (folder.deleteRecursively());
    step (+1);
    EXPECT_EQ (message(), "The folder of this IR isn't available. Use Open to choose another.");
}

TEST_F (KyrrelIRFiles, TheChooserStartsAtThePresentFileButNeverAtARelativePath)
{
    tsq::MessageLine line;
    const amp::IRFileActions actions (rig.processor, line);
    EXPECT_EQ (actions.chooserStart(), homeFolder());

    const auto file = comb ("a");
    drop (file);
    EXPECT_EQ (actions.chooserStart(), file);

    // A state can carry any text as its path. This one is relative, so the chooser must fall back
    // to the home folder.
    rig.restore (stateBlockOf (R"(<Parameters irId="1" irName="a" irPath="Cabs/a.wav"/>)"));
    EXPECT_EQ (actions.chooserStart(), homeFolder());
}
} // namespace test
