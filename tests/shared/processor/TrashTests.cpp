/*
 * Checks that deleted files land in the user's trash with a record from which they can be put
 * back, and that a failed move keeps the file and leaves no record. A test picks the data home,
 * moves a file there directly or by deleting a preset, then reads the record back and decodes its
 * path. Tests that mount a disk run again in a child process with its own mount namespace. All of
 * them work in the same home folder, so loops clear what a round left where the next one needs it
 * gone.
 */
#include "shared/processor/LegalName.h"
#include "shared/processor/Trash.h"
#include "shared/processor/UserFiles.h"
#include "tests/shared/processor/ShortNameDisk.h"
#include "tests/support/Files.h"
#include "tests/support/Probe.h"
#include "tests/support/Rig.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace test
{
namespace
{
/** Sets a variable of the environment for as long as it lives, or leaves it unset for no value. */
class ScopedDataHome
{
public:
    explicit ScopedDataHome (const std::optional<juce::String>& value)
    {
        if (value)
            setenv ("XDG_DATA_HOME", value->toRawUTF8(), 1);
    }

    // The variable is unset, not put back to an earlier value, so two of these must not overlap.
    ~ScopedDataHome() { unsetenv ("XDG_DATA_HOME"); }
};

/** What a file manager reads in a record of the trash. */
struct Record
{
    // Kept as written: the path is still percent-encoded and the date is still text.
    juce::String header, path, deletionDate;
};

// Goes by position: header, path, date. Lines in another order, or a missing file, give empty
// strings rather than an error, and the comparisons then fail.
Record readRecord (const juce::File& file)
{
    juce::StringArray lines;
    lines.addLines (file.loadFileAsString());
    return { lines[0], lines[1].fromFirstOccurrenceOf ("Path=", false, false),
             lines[2].fromFirstOccurrenceOf ("DeletionDate=", false, false) };
}

/** Decodes %XX as a URL does, and nothing else: a record that leaves a byte raw where it should not decodes wrong. */
juce::String percentDecoded (const juce::String& encoded)
{
    // Bytes are gathered first and read as UTF-8 at the end, since one character can take several
    // codes, as ö does with %C3%B6.
    juce::MemoryOutputStream bytes;

    for (int i = 0; i < encoded.length(); ++i)
    {
        // A percent sign without two characters after it counts as raw. So does a letter above
        // 0x7f, which isLetterOrDigit alone would let through.
        const auto c = encoded[i];

        if (c == '%' && i + 2 < encoded.length())
        {
            bytes.writeByte (static_cast<char> (encoded.substring (i + 1, i + 3).getHexValue32()));
            i += 2;
        }
        else if (c < 0x80 && (juce::CharacterFunctions::isLetterOrDigit (c) || juce::String ("-._~/").containsChar (c)))
            bytes.writeByte (static_cast<char> (c));
        else
            return "raw character in the path: " + encoded;
    }

    return bytes.toUTF8();
}

/** The local time of a record, "YYYY-MM-DDThh:mm:ss". */
juce::Time localTime (const juce::String& text)
{
    // Cuts fields at fixed places: in 2024-03-05T07:08:09 the month is at 5 and the hour at 11.
    // juce::Time counts months from 0, hence the minus one below.
    const auto field = [&] (int start, int length) { return text.substring (start, start + length).getIntValue(); };
    return { field (0, 4), field (5, 2) - 1, field (8, 2), field (11, 2), field (14, 2), field (17, 2), 0, true };
}

int modeOf (const juce::File& folder)
{
    struct stat status
    {
    };
    // Only the permission bits are kept. The -1 of a failed call equals no mode, so a missing
    // folder fails the comparison.
    return stat (folder.getFullPathName().toRawUTF8(), &status) == 0 ? static_cast<int> (status.st_mode & 0777) : -1;
}

// A record holds no fractions. A file deleted at 10.95 s is recorded as 10, which would seem
// earlier than a start at 10.90 unless both are cut to whole seconds.
juce::int64 wholeSeconds (juce::Time time) { return time.toMilliseconds() / 1000; }

// GTEST_SKIP returns from the function it stands in, which must be void. This wrapper lets a
// function with a result use it, but the caller still has to return by itself.
void skip (const juce::String& why) { GTEST_SKIP() << why; }

/** Whether this is the calling test's run in a child process with a mount namespace of its own, in which it may mount
    what it likes and nothing else sees that. In the first run it runs that child and takes the child's failures for the
    test's own, or skips the test where no such namespace can be made, saying why, and gives false. */
bool inAMountNamespaceOfItsOwn()
{
    constexpr auto variable = "TSQ_OWN_MOUNTS";

    if (std::getenv (variable) != nullptr)
        return true;

    const auto run = [] (const juce::StringArray& arguments, juce::String& output)
    {
        juce::ChildProcess child;

        if (! child.start (arguments, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
            return -1;

        // Read to the end before waiting, since a child whose output pipe is full would never
        // finish.
        output = child.readAllProcessOutput();
        child.waitForProcessToFinish (-1);
        return static_cast<int> (child.getExitCode());
    };

    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    juce::String output;

    // A harmless command is tried first, so that a system without such namespaces leads to a skip
    // and not to a failure of the test.
    if (run ({ "unshare", "-m", "true" }, output) != 0)
    {
        skip ("No mount namespace can be made here: " + output);
        return false;
    }

    // The child inherits this variable and so knows its role. It is unset right after, or later
    // tests in this process would take themselves for the child and mount in the shared namespace.
    setenv (variable, "1", 1);
    const auto exitCode =
        run ({ "unshare", "-m", juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName(),
               juce::String ("--gtest_filter=") + test->test_suite_name() + "." + test->name() },
             output);
    unsetenv (variable);

    EXPECT_EQ (exitCode, 0) << "In a mount namespace of its own:\n" << output;

    // A skipped test also exits with 0, so only the child's output tells a skip from a pass.
    if (exitCode == 0 && output.contains ("[  SKIPPED ]"))
        skip (output);

    return false;
}

/** Fills the disk that holds the folder but for so many bytes. */
void leaveRoom (const juce::File& folder, juce::int64 numBytes)
{
    struct statvfs status
    {
    };
    ASSERT_EQ (statvfs (folder.getFullPathName().toRawUTF8(), &status), 0);
    const auto available = static_cast<juce::int64> (status.f_bavail * status.f_frsize);
    // The folder's disk must have at least numBytes available, or the size would wrap round. With
    // 65536 bytes available and 4096 to leave, 61440 zeros are written, as real data that takes up
    // space.
    const juce::MemoryBlock filler (static_cast<size_t> (available - numBytes), true);
    ASSERT_TRUE (folder.getChildFile ("filler").appendData (filler.getData(), filler.getSize()));
}
} // namespace

TEST (Trash, ADeletedPresetGoesIntoAPrivateTrashWithARecordFromWhichItIsPutBack)
{
    const std::pair<std::optional<juce::String>, juce::String> dataHomes[] {
        { std::nullopt, "~/.local/share" },
        { homeFolder().getChildFile (juce::String::fromUTF8 ("my data, Müller")).getFullPathName(),
          juce::String::fromUTF8 ("~/my data, Müller") },
        { "relative/data", "~/.local/share" }, // Not absolute, so not to be used.
    };

    Rig<ProbeProcessor> rig;
    auto& presets = rig.processor.presets;

    for (const auto& [dataHome, trashIn] : dataHomes)
        for (const auto* utf8 : { "Warm Pad", "Größe 漢字 ×2", "~Mine", "50% (live)+1&=" })
        {
            const juce::String name (juce::CharPointer_UTF8 { utf8 });
            SCOPED_TRACE (dataHome.value_or ("unset") + ", " + name);
            const ScopedDataHome variable (dataHome);
            const auto trash = juce::File (trashIn).getChildFile ("Trash");

            rig.set (probeId::gain, -7.0f);
            presets.saveUserPreset (name);
            // JUCE's getChildFile takes a name that begins with ~ for an absolute path, so paths
            // made from these names go through directlyIn.
            const auto original = tsq::userFiles::directlyIn (presets.userFolder, name + ".xml");
            ASSERT_TRUE (original.existsAsFile());

            const auto before = juce::Time::getCurrentTime();
            presets.deleteUserPreset (name);
            const auto after = juce::Time::getCurrentTime();
            ASSERT_FALSE (original.exists());

            const auto trashed = tsq::userFiles::directlyIn (trash.getChildFile ("files"), original.getFileName());
            const auto record = readRecord (
                tsq::userFiles::directlyIn (trash.getChildFile ("info"), original.getFileName() + ".trashinfo"));
            EXPECT_TRUE (trashed.existsAsFile());
            EXPECT_EQ (record.header, "[Trash Info]");
            EXPECT_EQ (percentDecoded (record.path), original.getFullPathName());
            EXPECT_GE (wholeSeconds (localTime (record.deletionDate)), wholeSeconds (before)) << record.deletionDate;
            EXPECT_LE (wholeSeconds (localTime (record.deletionDate)), wholeSeconds (after)) << record.deletionDate;

            EXPECT_EQ (modeOf (trash), 0700);
            EXPECT_EQ (modeOf (trash.getChildFile ("files")), 0700);
            EXPECT_EQ (modeOf (trash.getChildFile ("info")), 0700);

            // As a file manager puts it back.
            ASSERT_TRUE (trashed.moveFileTo (juce::File (percentDecoded (record.path))));
            // Moved away from the saved value, so that -7 can only come from the file put back.
            rig.set (probeId::gain, 0.0f);
            presets.loadPreset (name);
            EXPECT_EQ (rig.get (probeId::gain), -7.0f);
            EXPECT_EQ (presets.getCurrentName(), name);
            // Without the trash, the next round has to make its folders anew, which is what puts
            // their modes to the test each time.
            ASSERT_TRUE (original.deleteFile() && trash.deleteRecursively());
        }
}

TEST (Trash, GivesEachFileANameOfItsOwnThatItsRecordsNameFitsBeside)
{
    const juce::File trash ("~/.local/share/Trash");
    const auto long80 = juce::String::repeatedString (juce::String (juce::CharPointer_UTF8 ("漢")), 80); // 240 bytes
    const auto orphan = trash.getChildFile ("files/Orphan.xml");
    ASSERT_TRUE (orphan.create().wasOk()); // In the trash without a record, which the name is not given to.

    // A name may take 255 bytes on common Linux disks, and .trashinfo takes 10 of them. The long
    // name has 240 + 4 = 244, so its record has 254 and fits. With " (2)" the record would have
    // 258, so one character of 3 bytes goes, which gives exactly 255.
    const std::pair<juce::String, juce::StringArray> cases[] {
        { "Twice.xml", { "Twice.xml", "Twice (2).xml" } },
        { "Orphan.xml", { "Orphan (2).xml" } },
        { long80 + ".xml", { long80 + ".xml", long80.dropLastCharacters (1) + " (2).xml" } },
    };

    for (const auto& [name, namesInTrash] : cases)
    {
        SCOPED_TRACE (name);

        for (const auto& nameInTrash : namesInTrash)
        {
            // Each round makes the same file again but writes into it the name expected in the
            // trash, so its text later shows which file got which name.
            const auto file = tsq::userFiles::directlyIn (homeFolder(), name);
            ASSERT_TRUE (file.appendText (nameInTrash)); // Not through a temporary, whose name would be too long.
            ASSERT_TRUE (tsq::userFiles::moveToTrash (file));
            EXPECT_FALSE (file.exists());

            const auto record = readRecord (trash.getChildFile ("info/" + nameInTrash + ".trashinfo"));
            EXPECT_EQ (percentDecoded (record.path), file.getFullPathName());
            EXPECT_EQ (trash.getChildFile ("files/" + nameInTrash).loadFileAsString(), nameInTrash);
        }
    }
}

TEST (Trash, NamesARecordWithinWhatTheDiskOfTheTrashHolds)
{
    if (! inAMountNamespaceOfItsOwn())
        return;

    const auto disk = homeFolder().getChildFile ("encrypted");
    const ShortNameDisk shortNames (disk, homeFolder().getChildFile ("behind"), 143); // As eCryptfs holds them.

    if (! shortNames.holds())
        GTEST_SKIP() << "No FUSE disk can be mounted here.";

    const ScopedDataHome variable (disk.getFullPathName());
    const auto folder = disk.getChildFile ("Presets");
    const auto trash = disk.getChildFile ("Trash");

    // A name that leaves its record room, one that fills what a preset's name may take here, and one that is cut.
    for (const auto numBytes : { 129, 130, 139, 200 })
    {
        SCOPED_TRACE (numBytes);
        // With .xml and .trashinfo, 129 bytes make a record's name of 129 + 4 + 10 = 143, which
        // just fits. 130 make 144, one too many, so the name in the trash has to be shortened. 139
        // + 4 = 143 is the longest name for the preset itself.
        const auto name = tsq::legalFileName (folder, juce::String::repeatedString ("a", numBytes), ".xml");
        const auto file = tsq::userFiles::directlyIn (folder, name + ".xml");
        ASSERT_TRUE (tsq::userFiles::replaceText (file, "kept", tsq::userFiles::Temporary::visible).wasOk());

        const auto moved = tsq::userFiles::moveToTrash (file);
        EXPECT_TRUE (moved.wasOk()) << moved.getErrorMessage();
        EXPECT_FALSE (file.exists());

        // The name in the trash may have been shortened, so it is taken from the only record
        // there, less its .trashinfo.
        const auto records = trash.getChildFile ("info").findChildFiles (juce::File::findFiles, false);
        ASSERT_EQ (records.size(), 1);
        EXPECT_EQ (percentDecoded (readRecord (records[0]).path), file.getFullPathName());
        EXPECT_EQ (trash.getChildFile ("files/" + records[0].getFileNameWithoutExtension()).loadFileAsString(), "kept");
        ASSERT_TRUE (trash.deleteRecursively() && file.deleteFile());
    }
}

TEST (Trash, AMoveToAnotherDiskThatCannotFinishLeavesTheFileAsItWasAndSaysWhy)
{
    if (! inAMountNamespaceOfItsOwn())
        return;

    const auto disk = homeFolder().getChildFile ("small disk");

    if (! disk.createDirectory() || mount ("tmpfs", disk.getFullPathName().toRawUTF8(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "No tmpfs can be mounted here: " << std::strerror (errno);

    // The trash is now on another disk than the presets, so a plain rename cannot do the move and
    // the file has to be copied.
    const ScopedDataHome variable (disk.getFullPathName());
    const auto trash = disk.getChildFile ("Trash");
    const auto folder = homeFolder().getChildFile ("Presets");
    const auto file = folder.getChildFile ("Mine.xml");
    constexpr int pageBytes = 4096; // What a file takes of a tmpfs at least, the trash's record too.
    // Five pages, or 20480 bytes: few enough for the 16 pages of the disk, yet enough for a copy
    // to be cut partway.
    const auto text = juce::String::repeatedString ("0123456789abcdef", 5 * pageBytes / 16);
    const auto holdsTheText = [&] (const juce::File& copy) // Without printing the text, were it cut.
    {
        return copy.loadFileAsString() == text
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << copy.getSize() << " bytes in " << copy.getFullPathName();
    };

    enum class Mark
    {
        none,
        trashImmutable,
        originImmutable
    };
    // Pages left free choose the step that fails. With none the record cannot be written, with one
    // the record takes it and the copy gets nothing, and with two the copy stops after one page of
    // five. The marks make the copy fail at its start, or the removal of the original after a
    // complete copy.
    const struct
    {
        const char* what;
        int pagesFree; // All if negative.
        Mark mark;
        const char* reason; // Moved if none.
    } cases[] {
        { "room for it all", -1, Mark::none, nullptr },
        { "no room for the record", 0, Mark::none, "The disk is full." },
        { "room for the record alone", 1, Mark::none, "The disk is full." },
        { "room for the record and a page of the copy", 2, Mark::none, "The disk is full." },
        { "a trash that takes no file", -1, Mark::trashImmutable, "The folder cannot be written." },
        { "a folder that lets no file go", -1, Mark::originImmutable, "The folder cannot be written." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ASSERT_TRUE (trash.deleteRecursively() && disk.getChildFile ("filler").deleteFile());
        ASSERT_TRUE (folder.createDirectory() && file.replaceWithText (text));
        // Both folders exist before the disk is filled or marked, so the failure comes from the
        // record, the copy or the removal, not from making them.
        ASSERT_TRUE (trash.getChildFile ("files").createDirectory() && trash.getChildFile ("info").createDirectory());

        if (c.pagesFree >= 0)
            leaveRoom (disk, c.pagesFree * pageBytes);

        std::optional<MarkedFile> marked;

        if (c.mark != Mark::none)
        {
            // An immutable folder takes no new file and lets none go. On the origin this means a
            // finished copy that has to be taken back, since the original stays.
            marked.emplace (c.mark == Mark::trashImmutable ? trash.getChildFile ("files") : folder,
                            MarkedFile::Mark::immutable);
            ASSERT_TRUE (marked->holds()) << "tmpfs takes the mark from Linux 6.0 on";
        }

        const auto moved = tsq::userFiles::moveToTrash (file);
        // The mark has to go before the next round, which empties and refills these folders.
        marked.reset();

        if (c.reason == nullptr)
        {
            EXPECT_TRUE (moved.wasOk()) << moved.getErrorMessage();
            EXPECT_FALSE (file.exists());
            EXPECT_TRUE (holdsTheText (trash.getChildFile ("files/Mine.xml")));
            EXPECT_EQ (percentDecoded (readRecord (trash.getChildFile ("info/Mine.xml.trashinfo")).path),
                       file.getFullPathName());
            continue;
        }

        EXPECT_EQ (moved.getErrorMessage(), juce::String (c.reason));
        EXPECT_TRUE (holdsTheText (file));

        // Neither a record without its file nor part of a copy may remain.
        for (const auto* inTrash : { "files", "info" })
            EXPECT_EQ (trash.getChildFile (inTrash).getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0)
                << inTrash;
    }
}

TEST (Trash, WhatCannotGoIntoTheTrashStaysAndLeavesNoRecord)
{
    const auto dataHome = homeFolder().getChildFile ("data");
    const ScopedDataHome variable (dataHome.getFullPathName());
    const auto file = homeFolder().getChildFile ("Kept.xml");
    // The data home is a plain file here, so no trash folder can be made in it.
    ASSERT_TRUE (file.replaceWithText ("kept") && dataHome.replaceWithText ("in the way of the trash"));

    EXPECT_FALSE (tsq::userFiles::moveToTrash (file));
    EXPECT_EQ (file.loadFileAsString(), "kept");

    // A folder cannot go into a trash within itself, which is found only once its record is written.
    ASSERT_TRUE (dataHome.deleteFile() && dataHome.getChildFile ("Kept").create()
                 && dataHome.getChildFile ("Kept").appendText ("kept"));
    EXPECT_FALSE (tsq::userFiles::moveToTrash (dataHome));
    EXPECT_EQ (dataHome.getChildFile ("Kept").loadFileAsString(), "kept");
    // The trash lies inside the folder to be moved, and the record written before the move failed
    // has to be gone again.
    EXPECT_EQ (dataHome.getChildFile ("Trash/info").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);

    // As when another process deletes the file first, after the caller saw it.
    EXPECT_TRUE (tsq::trash::moveToUsersTrash (homeFolder().getChildFile ("Gone.xml")));
    // A file that is already gone counts as success, but a record of it would point to nothing.
    EXPECT_EQ (dataHome.getChildFile ("Trash/info").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}
} // namespace test
