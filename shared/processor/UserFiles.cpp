#include "shared/processor/UserFiles.h"

#include "shared/processor/Trash.h"

#include <cerrno>
#include <cstring>

namespace tsq::userFiles
{
namespace
{
/** The system's reason for a failure, in a sentence for the user. JUCE words these failures as strerror does. */
juce::String reasonFor (const juce::Result& failure)
{
    static constexpr std::pair<int, const char*> reasons[] {
        { EACCES, "The folder cannot be written." },
        { EPERM, "The folder cannot be written." },
        { EROFS, "The disk cannot be written." },
        { ENOSPC, "The disk is full." },
        { EDQUOT, "The disk is full." },
        { EEXIST, "A file stands where a folder should be." }, // From making a folder, the only step that gives it.
        { ENOTDIR, "A file stands where a folder should be." },
        { ENAMETOOLONG, "The name is too long for the disk." },
    };

    for (const auto& [code, sentence] : reasons)
        if (failure.getErrorMessage() == juce::String (std::strerror (code)))
            return sentence;

    return "The system reports: " + failure.getErrorMessage().trimCharactersAtEnd (".") + ".";
}

juce::Result failedFor (const juce::Result& failure) { return juce::Result::fail (reasonFor (failure)); }

juce::Result writeText (const juce::File& file, const juce::String& text)
{
    juce::FileOutputStream stream (file);
    const auto numBytes = text.getNumBytesAsUTF8();
    const auto wasWritten = stream.openedOk() && stream.write (text.toRawUTF8(), numBytes);
    stream.flush(); // Takes a short write, as on a full disk, for success.

    if (stream.getStatus().failed())
        return failedFor (stream.getStatus());

    if (! wasWritten || file.getSize() != static_cast<juce::int64> (numBytes))
        return juce::Result::fail ("The file could not be written whole.");

    return juce::Result::ok();
}
} // namespace

juce::File suiteFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Vornell");
}

juce::File directlyIn (const juce::File& folder, const juce::String& fileName)
{
    if (fileName.containsChar ('/') || fileName.containsChar (juce::File::getSeparatorChar()))
        return {};

    // Not getChildFile, which takes a name that starts with a tilde for an absolute path.
    return juce::File (juce::File::addTrailingSeparator (folder.getFullPathName()) + fileName);
}

juce::Result replaceText (const juce::File& file, const juce::String& text, Temporary temporary)
{
    const auto folder = file.getParentDirectory();

    if (file == juce::File())
        return juce::Result::fail ("The name leads out of its folder.");

    if (file.isDirectory())
        return juce::Result::fail ("A folder of that name is in the way.");

    if (const auto made = folder.createDirectory(); made.failed())
        return failedFor (made);

    const auto temporaryName = (temporary == Temporary::hidden ? "." : "") + juce::Uuid().toString() + ".tmp";
    const juce::TemporaryFile replacement (file, folder.getChildFile (temporaryName));

    if (const auto written = writeText (replacement.getFile(), text); written.failed())
        return written;

    return replacement.overwriteTargetFileWithTemporary() ? juce::Result::ok()
                                                          : juce::Result::fail ("The file could not be replaced.");
}

juce::Result moveToTrash (const juce::File& file)
{
    if (! file.exists())
        return juce::Result::ok();

#if JUCE_LINUX
    // Not JUCE's version, which writes no record, needs the trash to exist and misplaces a file whose name starts with
    // a tilde.
    if (const auto moved = trash::moveToUsersTrash (file); moved.failed())
        return failedFor (moved);

    return juce::Result::ok();
#else
    return file.moveToTrash() ? juce::Result::ok() : juce::Result::fail ("The file could not be moved into the trash.");
#endif
}
} // namespace tsq::userFiles
