/*
 * Runs a processor's preset manager against real files in a user's preset folder, and checks what
 * is listed, loaded, saved, deleted and undone. The fixture reaches the manager and the undo
 * history through the processor in its rig; a test puts files in the folder, by hand or by saving,
 * acts, and then compares the list, the current name, the parameter values, the history's revision
 * or the files on disk. Opened files are counted through inotify, which tells a listing that
 * parses from one that remembers. Two tests load or save while a second thread restores host
 * states, to see that a name and its values stay together. The last tests use the same fixture for
 * undo and redo.
 */
#include "shared/processor/StateXml.h"
#include "shared/ui/Gesture.h"
#include "tests/support/Files.h"
#include "tests/support/Probe.h"
#include "tests/support/Rig.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>

#include <unistd.h>

namespace test
{
/** The files of a folder that were opened, as the kernel reports them, for what a listing reads. */
class OpenedFiles
{
public:
    // Non-blocking, because take() reads until the queue is empty and would otherwise wait there
    // for ever.
    explicit OpenedFiles (const juce::File& folder) : watch (inotify_init1 (IN_NONBLOCK))
    {
        // A failed inotify_init1 gives -1, which makes this call fail too, so one check covers
        // both. It is an EXPECT because a constructor cannot hold an ASSERT, which returns a
        // value.
        EXPECT_GE (inotify_add_watch (watch, folder.getFullPathName().toRawUTF8(), IN_OPEN), 0);
    }

    ~OpenedFiles() { close (watch); }

    /** Those opened while the work ran, by name, each once. */
    template <typename Work>
    juce::StringArray during (Work&& work)
    {
        // Throws away what was queued before, such as the test's own writes to the folder.
        take();
        work();
        return take();
    }

private:
    juce::StringArray take() const
    {
        juce::StringArray names;
        // Aligned because the bytes are read in place as inotify_event structures.
        alignas (inotify_event) char events[65536];

        // One read can return several events, and a further read may find more. An empty queue
        // gives -1, which ends the loop.
        for (ssize_t length; (length = read (watch, events, sizeof (events))) > 0;)
            for (ssize_t at = 0; at < length;)
            {
                const auto* event = reinterpret_cast<const inotify_event*> (events + at);

                if (event->len > 0) // Not the folder itself.
                    names.addIfNotAlreadyThere (event->name);

                // Events vary in length: the name follows the fixed part, and len counts it with
                // its padding.
                at += static_cast<ssize_t> (sizeof (inotify_event) + event->len);
            }

        // Sorted, so that a test need not know in which order a listing opens its files.
        names.sort (false);
        return names;
    }

    const int watch;
};

// GoogleTest makes a new fixture for each test, so a rig, its current preset and its undo history
// are not carried from one test to the next.
class Presets : public testing::Test
{
protected:
    void write (const juce::String& name, const juce::String& xml) const { writeFile (name + ".xml", xml); }

    void writeFile (const juce::String& fileName, const juce::String& xml) const
    {
        // A failed assertion here returns to the test, which goes on without the file. create()
        // also makes the folder if it is not there yet.
        const auto file = presets.userFolder.getChildFile (fileName);
        ASSERT_TRUE (file.create().wasOk() && file.replaceWithText (xml));
    }

    /** In place, as a copy that keeps times does. */
    static void writeOverKeepingTheTime (const juce::File& file, const juce::String& text)
    {
        // Size, modification time and inode all end up as they were. What still differs is the
        // inode's change time, which utimensat cannot set back.
        struct stat before = {};
        ASSERT_EQ (stat (file.getFullPathName().toRawUTF8(), &before), 0);
        juce::Thread::sleep (20); // Some ticks of the file system's clock, which may be as coarse as 10 ms.

        {
            // Opened on the existing file and cut to nothing, since replaceWithText would put a
            // new file in its place. The block closes the stream before the times are set, as a
            // later flush would move the modification time again.
            juce::FileOutputStream stream (file);
            ASSERT_TRUE (stream.setPosition (0) && stream.truncate().wasOk()
                         && stream.writeText (text, false, false, nullptr));
        }

        // The access time comes first and is left alone; the modification time comes second.
        const timespec times[] { { 0, UTIME_OMIT }, before.st_mtim };
        ASSERT_EQ (utimensat (AT_FDCWD, file.getFullPathName().toRawUTF8(), times, 0), 0);
    }

    static juce::String withGain (float gainDb)
    {
        return "<Parameters><PARAM id='gain' value='" + juce::String (gainDb) + "'/></Parameters>";
    }

    juce::String listed() const { return presets.getVisiblePresets().joinIntoString (","); }

    /** What a host saves with each of these presets loaded, in turn. */
    std::vector<juce::MemoryBlock> statesWith (const juce::StringArray& names)
    {
        // The last preset named stays loaded when this returns.
        std::vector<juce::MemoryBlock> states;

        for (const auto& name : names)
        {
            presets.loadPreset (name);
            states.push_back (rig.save());
        }

        return states;
    }

    // Declared before the two references, which are bound to members of its processor.
    Rig<ProbeProcessor> rig;
    PresetManager& presets = rig.processor.presets;
    tsq::UndoHistory& history = rig.processor.history;
};

TEST_F (Presets, ListsInitThenFactoryThenUserByNameThroughTheFilter)
{
    // Without a filter the contents do not matter, so these are listed though they cannot be
    // parsed. "Init" and "Loud" are hidden by the factory presets of exactly those names, while
    // "clean" differs from "Clean" in case and stays.
    for (const auto* name : { "gamma", "Beta", "Init", "Loud", "clean" })
        write (name, "not XML");

    write ("alpha", "<Parameters><PARAM id='gain' value='1'/><PARAM id='tone' value='500'/></Parameters>");
    EXPECT_EQ (presets.userFolder, juce::File ("~/.config/Vornell/Probe/Presets"));
    EXPECT_EQ (listed(), "Init,Loud,Clean,alpha,Beta,clean,gamma");

    // Given only what it reads, of factory presets and files alike, though "Loud" and alpha set the tone too.
    int numFactory = 0;
    juce::StringArray given;
    // The first part names the parameters that the filter reads, the second decides from their
    // values.
    presets.presetFilter = { { probeId::gain, probeId::mode },
                             [&] (const Values& values)
                             {
                                 for (const auto& [id, value] : values)
                                     given.addIfNotAlreadyThere (id);

                                 return values.contains (probeId::gain);
                             } };
    // "Clean" sets no gain, and files that are not XML have none to give, so both drop out. The
    // count covers the factory presets that are still visible, not all three.
    EXPECT_EQ (presets.getVisiblePresets (&numFactory).joinIntoString (","), "Init,Loud,alpha");
    EXPECT_EQ (numFactory, 2);
    given.sort (false);
    // "mode" comes from "Clean", which the filter is shown before it turns it down.
    EXPECT_EQ (given.joinIntoString (","), "gain,mode");

    // Beside another instance whose filter reads other values.
    Rig<ProbeProcessor> other;
    other.processor.presets.presetFilter = { { probeId::mode },
                                             [] (const Values& values) { return values.contains (probeId::mode); } };

    // The two take turns twice, so that each also lists after the other has. If values remembered
    // for one filter were handed to the other, the second round would differ from the first.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ (other.processor.presets.getVisiblePresets().joinIntoString (","), "Init,Clean");
        EXPECT_EQ (presets.getVisiblePresets().joinIntoString (","), "Init,Loud,alpha");
    }
}

TEST_F (Presets, StepsRoundTheListAndEntersItFromEitherEnd)
{
    // A name that is not in the list has no neighbours, so a step forward enters at the first
    // preset and a step back at the last.
    const std::tuple<const char*, int, const char*> cases[] { { "Init", 1, "Loud" },
                                                              { "Clean", 1, "Init" },
                                                              { "Init", -1, "Clean" },
                                                              { "", 1, "Init" },
                                                              { "Gone", -1, "Clean" } };

    for (const auto& [from, delta, to] : cases)
    {
        // Sets the name without loading anything, so a case can start from a name that no preset
        // has.
        presets.setCurrentName (from);
        presets.step (delta);
        EXPECT_EQ (presets.getCurrentName(), to) << from;
    }
}

TEST_F (Presets, StepsPastFilesThatDoNotLoadInOneUndoStep)
{
    // The list is Init, Loud, Clean, a, b, c, d, e, of which b is empty, c is torn and e has
    // another root element. So a step on from "a" passes b and c to reach "d", and one on from "d"
    // passes e and goes round to "Init".
    write ("a", withGain (1.0f));
    write ("b", "");
    // The closing tag takes 13 of the 20 characters and "/>" two more, so the cut falls within the
    // PARAM element.
    write ("c", withGain (2.0f).dropLastCharacters (20));
    write ("d", withGain (3.0f));
    write ("e", "<Other/>");

    const std::tuple<const char*, int, const char*> cases[] {
        { "a", 1, "d" }, { "d", -1, "a" }, { "d", 1, "Init" }, { "Init", -1, "d" }, { "Gone", -1, "d" }
    };

    for (const auto& [from, delta, to] : cases)
    {
        presets.loadPreset (from);
        // Needed for "Gone", which does not load and so would leave the name of the case before.
        presets.setCurrentName (from);
        const auto before = rig.allValues();
        const auto revision = history.getRevision();

        presets.step (delta);
        EXPECT_EQ (presets.getCurrentName(), to) << from << delta;
        // One revision for the whole step, however many files were tried on the way.
        EXPECT_EQ (history.getRevision(), revision + 1) << from << delta;

        history.undo();
        EXPECT_EQ (rig.allValues(), before) << from << delta;
    }

    // Only the files that do not load are listed besides "Init".
    presets.presetFilter = { { probeId::gain, probeId::mode }, [] (const Values& values) { return values.empty(); } };
    // "Init" passes this filter, which wants no values, as it passed one that wants a gain in the
    // test above. The step therefore meets b, c and e, and must stop when it is back where it
    // began.
    presets.loadPreset ("Init");
    // Moved away from what "Init" holds, so that loading it again would show, as a changed gain
    // and as an undo step.
    rig.set (probeId::gain, 4.0f);
    const auto revision = history.getRevision();

    for (const auto delta : { 1, -1 })
    {
        presets.step (delta);
        EXPECT_EQ (presets.getCurrentName(), "Init");
        EXPECT_EQ (rig.get (probeId::gain), 4.0f);
        EXPECT_EQ (history.getRevision(), revision);
    }
}

TEST_F (Presets, EveryListedNameLoadsAndDeletesItsOwnFile)
{
    // Endings count in any case. ".xml" leaves an empty name, "Init.XML" is hidden by the factory
    // preset, and "Notes.txt" and the folder are no presets, so these four are not listed.
    writeFile ("Upper.XML", withGain (1.0f));
    writeFile ("Twice.xml", withGain (2.0f));
    writeFile ("Twice.XML", withGain (3.0f));
    writeFile (".xml", withGain (4.0f));
    writeFile ("Init.XML", withGain (5.0f));
    writeFile ("Notes.txt", withGain (6.0f));
    ASSERT_TRUE (presets.userFolder.getChildFile ("Folder.xml").createDirectory().wasOk());
    EXPECT_EQ (listed(), "Init,Loud,Clean,Twice,Upper");

    // One name for two files means the one with the usual ending, and then the other.
    for (const auto& [name, gainDb] : { std::pair { "Upper", 1.0f }, { "Twice", 2.0f }, { "Twice", 3.0f } })
    {
        // Reset, so that the gain read below can only come from this load.
        rig.set (probeId::gain, 0.0f);
        EXPECT_TRUE (presets.loadPreset (name)) << name;
        EXPECT_EQ (rig.get (probeId::gain), gainDb) << name;

        // The first "Twice" deletes Twice.xml, which leaves Twice.XML for the next pass to load
        // under the same name. Deleting the current preset also clears the current name.
        presets.deleteUserPreset (name);
        EXPECT_EQ (presets.getCurrentName(), "") << name;
    }

    EXPECT_EQ (listed(), "Init,Loud,Clean");
    // An empty name must not find the file ".xml", which is still there.
    EXPECT_FALSE (presets.loadPreset (""));
    // ".xml", "Init.XML" and "Notes.txt" remain: what is not listed is not deleted either.
    EXPECT_EQ (presets.userFolder.getNumberOfChildFiles (juce::File::findFiles), 3);
}

TEST_F (Presets, AFilteredListingParsesOnlyFilesThatAreNewOrChanged)
{
    // Lists what has a gain below 5 dB, or none.
    const auto isQuiet = [] (const Values& values)
    { return ! values.contains (probeId::gain) || values.at (probeId::gain) < 5.0f; };
    presets.presetFilter = { { probeId::gain }, isQuiet };

    const auto saveWithGain = [&] (const juce::String& name, float gainDb)
    {
        rig.set (probeId::gain, gainDb);
        presets.saveUserPreset (name);
    };

    saveWithGain ("A", 1.0f);
    saveWithGain ("B", 2.0f);
    saveWithGain ("C", 3.0f);
    OpenedFiles opened (presets.userFolder);
    juce::String list;
    const auto listing = [&] { list = listed(); };

    // The first filtered listing has to open every file. "Loud" is missing from the list because
    // its gain is 6 dB.
    EXPECT_EQ (opened.during (listing).joinIntoString (","), "A.xml,B.xml,C.xml");
    EXPECT_EQ (list, "Init,Clean,A,B,C");
    // Nothing has changed, so the same list comes without a single file opened.
    EXPECT_EQ (opened.during (listing).joinIntoString (","), "");
    EXPECT_EQ (list, "Init,Clean,A,B,C");

    // Another instance in the process, as a second track's.
    Rig<ProbeProcessor> other;
    // A new manager with the same filter also opens nothing, so what was parsed is shared within
    // the process and not kept by each manager.
    other.processor.presets.presetFilter = presets.presetFilter;
    EXPECT_EQ (opened.during ([&] { list = other.processor.presets.getVisiblePresets().joinIntoString (","); })
                   .joinIntoString (","),
               "");
    EXPECT_EQ (list, "Init,Clean,A,B,C");

    // Saved again at once, and as long as before.
    const auto c = presets.userFolder.getChildFile ("C.xml");
    // 3 and 7 both take one digit, so the size cannot give the change away.
    const auto sizeOfC = c.getSize();
    saveWithGain ("C", 7.0f);
    ASSERT_EQ (c.getSize(), sizeOfC);
    // Only the changed file is read again; at 7 dB it no longer passes the filter.
    EXPECT_EQ (opened.during (listing).joinIntoString (","), "C.xml");
    EXPECT_EQ (list, "Init,Clean,A,B");

    // Written over in place, as long as before, and given back its time.
    const auto b = presets.userFolder.getChildFile ("B.xml");
    const auto size = b.getSize();
    // If the pattern did not match, the text would stay as it was and "B" would wrongly remain in
    // the list below.
    writeOverKeepingTheTime (b, b.loadFileAsString().replace ("value=\"2\"", "value=\"8\""));
    ASSERT_EQ (b.getSize(), size);
    EXPECT_EQ (opened.during (listing).joinIntoString (","), "B.xml");
    EXPECT_EQ (list, "Init,Clean,A");

    presets.deleteUserPreset ("A");
    write ("D", withGain (4.0f));
    // A deleted file costs no parsing, and a new one costs its own alone.
    EXPECT_EQ (opened.during (listing).joinIntoString (","), "D.xml");
    EXPECT_EQ (list, "Init,Clean,D");

    // Two names for one file, as a link gives it.
    const auto d = presets.userFolder.getChildFile ("D.xml");
    // A hard link gives one inode two names, and making it changes the inode's change time, so the
    // next listing may parse again.
    ASSERT_EQ (link (d.getFullPathName().toRawUTF8(), d.getSiblingFile ("E.xml").getFullPathName().toRawUTF8()), 0);
    EXPECT_EQ (listed(), "Init,Clean,D,E");
    // By now both names must be remembered. If the two pushed each other out, every listing would
    // open the file again.
    EXPECT_EQ (opened.during (listing).joinIntoString (","), "");
    EXPECT_EQ (list, "Init,Clean,D,E");
}

TEST_F (Presets, AUserPresetAndItsHookLoadAsOneUndoStepThatSparesTheBypass)
{
    // Element names are in lower case here, the gain is beyond its range, the tone is not a
    // number, and one id belongs to no parameter. The preset must load in spite of all this.
    write ("Mine", "<parameters extra='1'><param id='gain' value='99'/><PARAM id='tone' value='nan'/>"
                   "<PARAM id='bypass' value='0'/><PARAM id='unknown' value='1'/></parameters>");
    // The hook is given the root element, so it can read attributes that are not parameters.
    presets.onUserPresetLoaded = [&] (const auto& root) { rig.set (probeId::flip, root.hasAttribute ("extra")); };

    rig.set ({ { probeId::bypass, 1.0f }, { probeId::tone, 20.0f }, { probeId::mode, 1.0f } });
    const auto before = rig.allValues();
    presets.loadPreset ("Mine");

    // 99 is limited to the top of the range. The tone and the mode, which the preset does not
    // usefully give, do not keep the 20 and 1 set above.
    EXPECT_EQ (rig.get (probeId::gain), 24.0f);
    EXPECT_NEAR (rig.get (probeId::tone), 8000.0f, 0.01f);
    EXPECT_EQ (rig.get (probeId::mode), 0.0f);
    EXPECT_EQ (rig.get (probeId::flip), 1.0f);
    EXPECT_EQ (rig.get (probeId::bypass), 1.0f);

    // One undo takes back the hook's change to flip along with the preset's values.
    history.undo();
    EXPECT_EQ (rig.allValues(), before);
}

TEST_F (Presets, WhatCannotBeReadChangesNothing)
{
    write ("Foreign", "<Other><PARAM id='gain' value='3'/></Other>");
    write ("Torn", "<Parameters><PARAM id='gain' val");
    // Lands beside the folder, not in it, and is well formed, so it is the name that has to be
    // refused.
    write ("../Outside", "<Parameters/>");
    // The root has one attribute fewer than the limit and the PARAM adds two, so the document is
    // one over it.
    write ("Crowded", "<Parameters" + juce::String::repeatedString (" a='1'", tsq::stateXml::maxAttributes - 1)
                          + "><PARAM id='gain' value='3'/></Parameters>");
    // "Loud" has a gain of 6 dB, unlike any of the files, so a load that went halfway would show
    // in the name or in the gain.
    presets.loadPreset ("Loud");

    for (const auto* name : { "Foreign", "Torn", "Missing", "../Outside", "Crowded" })
    {
        presets.loadPreset (name);
        EXPECT_EQ (presets.getCurrentName(), "Loud") << name;
        EXPECT_EQ (rig.get (probeId::gain), 6.0f) << name;
    }
}

TEST_F (Presets, EveryNameThatASaveTakesIsListedAndLoadsAndANameWithNothingLeftSaysWhyAndChangesNothing)
{
    const juce::String refused =
        "A preset's name needs a letter, a digit or a sign other than \" # * , / : ; < > ? @ \\ ^ and |.";
    // juce::String takes a plain char pointer as ASCII, so text beyond that has to be marked as
    // UTF-8.
    const auto u = [] (const char* utf8) { return juce::String (juce::CharPointer_UTF8 (utf8)); };

    // Typed, and the name saved or the reason why not.
    const std::pair<juce::String, juce::String> cases[] {
        { " My/Tone? ", "MyTone" },
        { "init", "init (user)" },
        { "~root", "~root" },
        { "~", "~" },
        { "../up", "..up" },
        { ".", "." },
        { u ("A\u3000B"), u ("A\u3000B") },
        { "", refused },
        { "???", refused },
        { "   ", refused },
        { "///", refused },
        { "\t", refused },
        { " / ", refused },
        { u ("\u3000"), refused }, // As Japanese typing gives a space.
        { u ("\u00a0?\u2003"), refused },
    };

    // Forbidden signs are dropped, not replaced, and spaces are trimmed from the ends alone.
    // "init" is too close to the factory preset's name and is given a suffix. The refused names
    // have nothing left after this.
    for (const auto& [typed, outcome] : cases)
    {
        // Counts everything below the home folder, so that even a folder made for a refused save
        // would be noticed.
        const auto before = homeFolder().findChildFiles (juce::File::findFilesAndDirectories, true).size();
        const auto current = presets.getCurrentName();
        // Not the gain of any factory preset, so that finding it in the other instance proves that
        // it came from the file.
        rig.set (probeId::gain, -3.0f);
        const auto saved = presets.saveUserPreset (typed);

        if (outcome == refused)
        {
            EXPECT_EQ (saved.getErrorMessage(), refused) << typed;
            EXPECT_EQ (presets.getCurrentName(), current) << typed;
            EXPECT_EQ (homeFolder().findChildFiles (juce::File::findFilesAndDirectories, true).size(), before) << typed;
            continue;
        }

        EXPECT_TRUE (saved.wasOk()) << typed;
        EXPECT_EQ (presets.getCurrentName(), outcome) << typed;
        // Built from the whole path, because getChildFile takes a name that begins with "~" for an
        // absolute path.
        EXPECT_TRUE (juce::File (presets.userFolder.getFullPathName() + "/" + outcome + ".xml").existsAsFile())
            << typed;

        // A second instance has saved nothing itself, so it must find the preset on disk.
        Rig<ProbeProcessor> other;
        EXPECT_TRUE (other.processor.presets.getVisiblePresets().contains (outcome)) << typed;
        EXPECT_TRUE (other.processor.presets.loadPreset (outcome)) << typed;
        EXPECT_EQ (other.get (probeId::gain), -3.0f) << typed;
    }
}

TEST_F (Presets, ALongNameIsCutBetweenCharactersToWhatTheFileSystemHolds)
{
    // Of the 255 bytes that a file's name has here, ".xml" takes four; a save's temporary file has a name of its own.
    ASSERT_EQ (pathconf (homeFolder().getFullPathName().toRawUTF8(), _PC_NAME_MAX), 255);
    const auto times = [] (int count, const char* utf8)
    { return juce::String::repeatedString (juce::CharPointer_UTF8 (utf8), count); };

    // 251 bytes are left for the name. A Han character takes three, so 84 need 252 and are cut to
    // 83, which is 249. The thumbs take eight each: 5 + 31 * 8 is 253, and a cut between code
    // points would keep a last thumb without its skin tone. The space would be the 251st byte, at
    // the end of the name, and is trimmed.
    std::vector<std::tuple<juce::String, juce::String, juce::String>> cases {
        { "Han, 240 bytes", times (80, "漢"), times (80, "漢") },
        { "Han, 252 bytes", times (84, "漢"), times (83, "漢") },
        { "euro signs, 300 bytes", times (100, "€"), times (83, "€") },
        { "Latin, 251 bytes", times (251, "a"), times (251, "a") },
        { "Latin, 300 bytes", times (300, "a"), times (251, "a") },
        { "Cyrillic after a Latin letter, 251 bytes", "a" + times (125, "ж"), "a" + times (125, "ж") },
        { "Cyrillic, 252 bytes", times (126, "ж"), times (125, "ж") },
        { "emoji, 252 bytes", times (63, "😀"), times (62, "😀") },
        { "letters with their accents, 252 bytes", times (84, "e\u0301"), times (83, "e\u0301") },
        { "thumbs with their skin tones", "aaaaa" + times (31, "👍🏽"), "aaaaa" + times (30, "👍🏽") },
        { "a space at the cut", times (250, "a") + " b", times (250, "a") },
    };

    // Characters of several code points, twice at the end of a name that just fits, or takes one byte more.
    const std::pair<const char*, const char*> characters[] {
        { "Bengali letters with a vowel sign", "কি" },
        { "Tamil letters with a vowel sign", "கொ" },
        { "flags of two regional indicators", "🇫🇷" },
        { "families of three joined by zero-width joiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467" },
        { "flags of tags", "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F" },
        { "syllables of conjoining jamo", "\u1112\u1161\u11AB" },
    };

    for (const auto& [what, character] : characters)
    {
        // The letters fill up what two of the characters leave. A flag of two indicators takes 8
        // bytes, so there are 235 letters and the name has exactly 251 bytes. With one letter more
        // it has 252, and the whole last flag must go.
        const auto room = 251 - 2 * static_cast<int> (std::strlen (character));
        cases.emplace_back (juce::String (what) + " at the bound", times (room, "a") + times (2, character),
                            times (room, "a") + times (2, character));
        cases.emplace_back (juce::String (what) + " across the bound", times (room + 1, "a") + times (2, character),
                            times (room + 1, "a") + times (1, character));
    }

    for (const auto& [what, typed, name] : cases)
    {
        EXPECT_TRUE (presets.saveUserPreset (typed).wasOk()) << what;
        EXPECT_EQ (presets.getCurrentName(), name) << what;
        EXPECT_TRUE (presets.userFolder.getChildFile (name + ".xml").existsAsFile()) << what;
    }
}

TEST_F (Presets, ASaveOrDeleteThatFailsSaysWhyAndChangesNothing)
{
    const auto folder = presets.userFolder;
    // Paths with sizes, so that a file left behind, lost or cut short changes the text.
    const auto whatIsOnDisk = [&] // Of the plug-in's: a failed delete may leave a trash folder that it made.
    {
        juce::StringArray found;

        for (const auto& file : folder.getParentDirectory().findChildFiles (juce::File::findFilesAndDirectories, true))
            found.add (file.getFullPathName() + " " + juce::String (file.getSize()));

        return found.joinIntoString ("\n");
    };
    const auto expectFailure = [&] (const juce::Result& result, const juce::String& message, const char* what)
    {
        EXPECT_EQ (result.getErrorMessage(), message) << what;
        EXPECT_EQ (presets.getCurrentName(), "Mine") << what;
    };

    ASSERT_TRUE (presets.saveUserPreset ("Mine").wasOk());
    // Differs from what "Mine" was saved with, so the state and the file no longer agree when the
    // failures begin.
    rig.set (probeId::gain, -3.0f);

    // create() makes a file, which now stands where the preset folder was.
    ASSERT_TRUE (folder.deleteRecursively() && folder.create().wasOk());
    auto before = whatIsOnDisk();
    expectFailure (presets.saveUserPreset ("Other"),
                   "The preset could not be saved. A file stands where a folder should be.",
                   "a file in the folder's place");
    EXPECT_EQ (whatIsOnDisk(), before);

    // With the file gone, a save makes the folder again by itself.
    ASSERT_TRUE (folder.deleteFile() && presets.saveUserPreset ("Mine").wasOk());
    ASSERT_TRUE (folder.getChildFile ("Blocked.xml").createDirectory().wasOk());
    before = whatIsOnDisk();
    expectFailure (presets.saveUserPreset ("Blocked"),
                   "The preset could not be saved. A folder of that name is in the way.",
                   "a folder in the file's place");
    EXPECT_EQ (whatIsOnDisk(), before);

    // The trash lies below ~/.local, so a file of that name keeps it from being made.
    const auto inTheWayOfTheTrash = homeFolder().getChildFile (".local");
    ASSERT_TRUE (inTheWayOfTheTrash.create().wasOk());
    expectFailure (presets.deleteUserPreset ("Mine"),
                   "The preset could not be deleted. A file stands where a folder should be.",
                   "a file in the trash's place");
    // A preset that cannot go to the trash must stay, not be deleted for good.
    EXPECT_EQ (listed(), "Init,Loud,Clean,Mine");
    ASSERT_TRUE (inTheWayOfTheTrash.deleteFile());

    // The second pass deletes a preset whose name is already in the trash. Both must be kept
    // there, hence the count of 1 and then 2. The "~" checks that a delete does not take the name
    // for a home folder.
    for (int inTrash = 1; inTrash <= 2; ++inTrash)
    {
        ASSERT_TRUE (presets.saveUserPreset ("~Mine").wasOk());
        ASSERT_TRUE (presets.deleteUserPreset ("~Mine").wasOk());
        EXPECT_EQ (presets.getCurrentName(), "");
        EXPECT_EQ (listed(), "Init,Loud,Clean,Mine");
        EXPECT_EQ (juce::File ("~/.local/share/Trash/files").getNumberOfChildFiles (juce::File::findFiles), inTrash);
    }

    // The deletes above cleared the current name, and expectFailure wants "Mine".
    ASSERT_TRUE (presets.saveUserPreset ("Mine").wasOk());
    const UnwritableFolder unwritable (folder);

    // Permissions do not stop a privileged process, for example. The checks above have run by then
    // and still count.
    if (! unwritable.holds())
        GTEST_SKIP() << "Nothing here keeps this process from writing into a folder.";

    before = whatIsOnDisk();
    expectFailure (presets.saveUserPreset ("Other"), "The preset could not be saved. The folder cannot be written.",
                   "a folder that cannot be written");
    expectFailure (presets.deleteUserPreset ("Mine"), "The preset could not be deleted. The folder cannot be written.",
                   "a folder that cannot be written");
    EXPECT_EQ (whatIsOnDisk(), before);
}

TEST_F (Presets, ASaveThatCannotRenameItsFileIntoPlaceLeavesNothingBehindAndSaysWhy)
{
    const auto folder = presets.userFolder;
    const auto mine = folder.getChildFile ("Mine.xml");
    ASSERT_TRUE (presets.saveUserPreset ("Mine").wasOk());
    // Saved before the gain is changed, so a save that got through would alter this text.
    const auto saved = mine.loadFileAsString();
    rig.set (probeId::gain, -3.0f);

    // Names with sizes, so that a temporary file left in the folder shows.
    const auto whatIsInTheFolder = [&]
    {
        juce::StringArray found;

        for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
            found.add (file.getFileName() + " " + juce::String (file.getSize()));

        return found.joinIntoString ("\n");
    };

    // An append-only folder lets files be made in it but not renamed or removed, so a temporary
    // file with a name there could not be cleared away again. An immutable file cannot be replaced
    // by a rename.
    const std::tuple<const char*, juce::File, MarkedFile::Mark, const char*> cases[] {
        { "a new preset in a folder that keeps every name", folder, MarkedFile::Mark::appendOnly, "New" },
        { "a preset over another in a folder that keeps every name", folder, MarkedFile::Mark::appendOnly, "Mine" },
        { "a preset over an immutable one", mine, MarkedFile::Mark::immutable, "Mine" },
    };

    for (const auto& [what, marked, mark, name] : cases)
    {
        // Taken before the mark is set. The mark is an object of this pass, so each case begins
        // with the one before it ended.
        const auto before = whatIsInTheFolder();
        const MarkedFile marking (marked, mark);

        if (! marking.holds())
            GTEST_SKIP() << "This file system or process cannot mark " << marked.getFullPathName();

        EXPECT_EQ (presets.saveUserPreset (name).getErrorMessage(),
                   "The preset could not be saved. The folder cannot be written.")
            << what;
        EXPECT_EQ (whatIsInTheFolder(), before) << what;
        EXPECT_EQ (mine.loadFileAsString(), saved) << what;
        EXPECT_EQ (listed(), "Init,Loud,Clean,Mine") << what;
        EXPECT_EQ (presets.getCurrentName(), "Mine") << what;
    }
}

TEST_F (Presets, AHostThreadSeesAPresetsNameOnlyWithItsValues)
{
    // What tells the three factory presets apart: gain and mode.
    const std::map<juce::String, std::pair<float, float>> settingsOf { { "Init", { 0.0f, 0.0f } },
                                                                       { "Loud", { 6.0f, 0.0f } },
                                                                       { "Clean", { 0.0f, 2.0f } } };
    // Looks up the name that a saved state carries and compares the state's own gain and mode with
    // that preset's. A name that is not in the table counts as a mismatch.
    const auto matches = [&] (const juce::MemoryBlock& state)
    {
        const auto root = tsq::stateXml::fromHostBlock (state.getData(), static_cast<int> (state.getSize()));
        const auto values = PresetManager::valuesFrom (*root);
        const auto found = settingsOf.find (root->getStringAttribute ("presetName"));
        return found != settingsOf.end()
               && found->second == std::pair { values.at (probeId::gain), values.at (probeId::mode) };
    };

    // "Init" is not restored by the host thread, just loaded by this one.
    const auto states = statesWith ({ "Loud", "Clean" });

    // A host that hears of a change on this thread and saves at once, within the load's hold of the lock, writes the
    // name that is current then.
    struct Listener final : juce::AudioProcessorListener
    {
        std::function<void()> heard;
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { heard(); }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    } listener;

    // Listeners are called on the thread that makes the change, so the host thread's restores
    // arrive there too and have to be told apart.
    const auto messageThread = std::this_thread::get_id();
    juce::String loading;
    int numHeardUnderAnotherName = 0;
    listener.heard = [&]
    {
        // The thread is compared first, so the host thread never reads "loading", which is not
        // guarded.
        if (std::this_thread::get_id() == messageThread && presets.getCurrentName() != loading)
            ++numHeardUnderAnotherName;
    };
    // After "heard" is set, since calling an empty std::function throws.
    rig.processor.addListener (&listener);
    std::atomic<int> numRestored = 0, numMismatched = 0;

    {
        // At the end of the block the jthread asks for a stop and joins, so the counts are final
        // and no restore is running when the listener is removed.
        const std::jthread host (
            [&] (std::stop_token stop)
            {
                for (; ! stop.stop_requested(); ++numRestored)
                {
                    // Even passes restore "Loud" and odd ones "Clean". A preset may be loaded
                    // between this and the save, so the check is not for the state just restored
                    // but for any name with its own values.
                    rig.restore (states[numRestored % 2]);

                    if (! matches (rig.save()))
                        ++numMismatched;
                }
            });

        // Goes on until there have been at least 300 loads and 300 restores, whichever thread is
        // the slower.
        for (int round = 0; round < 300 || numRestored < 300; ++round)
        {
            // Set before the load, because the listener compares with it while the load is still
            // running.
            loading = juce::StringArray { "Init", "Loud", "Clean" }[round % 3];
            presets.loadPreset (loading);
        }
    }

    rig.processor.removeListener (&listener);
    EXPECT_EQ (numHeardUnderAnotherName, 0);
    EXPECT_EQ (numMismatched, 0);
    EXPECT_TRUE (matches (rig.save()));
}

TEST_F (Presets, AUserPresetSavedWhileAHostThreadRestoresIsCurrentOnlyWithItsValues)
{
    // These two differ in mode, 0 against 2, and that is what the comparison below goes by.
    const auto states = statesWith ({ "Loud", "Clean" });

    const auto file = presets.userFolder.getChildFile ("Mine.xml");
    int numNamedWrongly = 0;

    {
        const std::jthread host (
            [&] (std::stop_token stop)
            {
                for (int i = 0; ! stop.stop_requested(); ++i)
                    rig.restore (states[i % 2]);
            });

        for (int round = 0; round < 50; ++round)
        {
            // Saves whichever values are in place at this moment, so the file may hold either
            // mode.
            presets.saveUserPreset ("Mine");

            // Held over both reads, so that the name and the mode belong to the same moment.
            const juce::ScopedLock held (rig.processor.stateLock);
            const auto saved = PresetManager::valuesFrom (*tsq::stateXml::fromFile (file));

            // If a restore came after the save, another name is current and there is nothing to
            // compare. If "Mine" is current, a mode other than the file's means that a restore
            // slipped in between the values saved and the name.
            if (presets.getCurrentName() == "Mine" && saved.at (probeId::mode) != rig.get (probeId::mode))
                ++numNamedWrongly;
        }
    }

    EXPECT_EQ (numNamedWrongly, 0);
}

using Undo = Presets;

TEST_F (Undo, QuickGesturesAreStepsOfTheirOwn)
{
    // Two gestures on one parameter with no pause between them must not be merged, so 6 goes back
    // to 3 and not straight to 0.
    tsq::setAsGesture (rig.parameter (probeId::gain), 3.0f);
    tsq::setAsGesture (rig.parameter (probeId::gain), 6.0f);
    tsq::setAsGesture (rig.parameter (probeId::flip), 1.0f);

    history.undo();
    EXPECT_EQ (rig.get (probeId::flip), 0.0f);
    EXPECT_EQ (rig.get (probeId::gain), 6.0f);
    history.undo();
    EXPECT_EQ (rig.get (probeId::gain), 3.0f);
    history.undo();
    EXPECT_EQ (rig.get (probeId::gain), 0.0f);
    EXPECT_FALSE (history.canUndo());
}

TEST_F (Undo, OnASkewedRangeUndoAndRedoSetExactlyWhatTheStepHoldsAndRoundingNeverWipesRedo)
{
    auto& tone = rig.parameter (probeId::tone);
    // A fixed seed, so that a failing step number comes up again in the next run.
    juce::Random random (3);

    for (int i = 0; i < 2000; ++i) // Few values fail to come back exactly through real units.
    {
        const auto before = tone.getValue();
        // The gesture takes real units, while the comparisons use the normalised value, where a
        // rounding on the way there and back would show.
        tsq::setAsGesture (tone, tone.convertFrom0to1 (random.nextFloat()));
        const auto after = tone.getValue();

        history.undo();
        ASSERT_EQ (tone.getValue(), before) << "step " << i;
        // Must come before the redo: if the tree took a rounded value for a new change, the step
        // still to be redone would be lost.
        rig.save(); // Brings the tree up to date, as its timer would.

        history.redo();
        ASSERT_EQ (tone.getValue(), after) << "step " << i;
    }
}

TEST_F (Undo, APresetWhoseValuesAreInPlaceMakesNoStepAndKeepsRedo)
{
    auto& tone = rig.parameter (probeId::tone);
    juce::Random random (5);

    for (int i = 0; i < 2000; ++i)
    {
        const Values preset { { probeId::tone, tone.convertFrom0to1 (random.nextFloat()) } };
        presets.apply (preset);
        // A second step after the preset's. Two undos and one redo then leave the preset in place
        // and the flip still to be redone.
        tsq::setAsGesture (rig.parameter (probeId::flip), 1.0f);
        history.undo();
        history.undo();
        history.redo(); // The preset's values, set again from their normalised form.

        const auto revision = history.getRevision();
        presets.apply (preset);
        presets.apply (rig.allValues()); // What a preset saved now would hold.
        // An unchanged revision means that neither apply made a step, though the values went
        // through real units and may be off by a rounding.
        ASSERT_EQ (history.getRevision(), revision) << "preset " << i;

        // Works only if the two applies above left the redo in place.
        history.redo();
        ASSERT_EQ (rig.get (probeId::flip), 1.0f) << "preset " << i;
    }
}
} // namespace test
