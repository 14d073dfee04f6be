#include "shared/processor/UserFiles.h"

#include "shared/processor/Trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if JUCE_LINUX
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include <cerrno>
#include <cstring>

namespace tsq::userFiles
{
namespace
{
constexpr int filePermissions = 0644; // As the user's other documents; the umask may take more.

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

juce::Result failedFor (int error) { return failedFor (juce::Result::fail (std::strerror (error))); }

/** Zero once all the bytes are written, or the error that stopped them: a write that takes only some, as on a disk
    that is nearly full, is followed by one for the rest, which says why. */
int writeAll (int descriptor, const char* bytes, size_t numBytes)
{
    while (numBytes > 0)
    {
        const auto written = write (descriptor, bytes, numBytes);

        if (written < 0 && errno != EINTR)
            return errno;

        if (written == 0)
            return EIO;

        if (written > 0)
        {
            bytes += written;
            numBytes -= static_cast<size_t> (written);
        }
    }

    return 0;
}

/** Whether the folder keeps every name that is made in it, as one marked append-only does: there a temporary file
    that could not be renamed could not be removed either. */
bool keepsEveryName (const juce::File& folder)
{
#if JUCE_LINUX
    const auto descriptor = open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (descriptor < 0)
        return false;

    int flags = 0;
    const auto appendOnly = ioctl (descriptor, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL) != 0;
    close (descriptor);
    return appendOnly;
#else
    juce::ignoreUnused (folder);
    return false;
#endif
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

int writeNewFile (const juce::File& file, const void* data, size_t numBytes, int permissions)
{
    const auto path = file.getFullPathName();
    const auto descriptor = open (path.toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);

    if (descriptor < 0)
        return errno;

    auto error = writeAll (descriptor, static_cast<const char*> (data), numBytes);

    // A disk may take the bytes and refuse them only when they reach it, as a network's may.
    if (error == 0 && fsync (descriptor) != 0)
        error = errno;

    struct stat status
    {
    };

    if (error == 0 && fstat (descriptor, &status) != 0)
        error = errno;

    if (error == 0 && status.st_size != static_cast<off_t> (numBytes))
        error = EIO;

    if (close (descriptor) != 0 && error == 0)
        error = errno;

    if (error != 0)
        unlink (path.toRawUTF8());

    return error;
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

    if (keepsEveryName (folder))
        return failedFor (EPERM);

    const auto temporaryName = (temporary == Temporary::hidden ? "." : "") + juce::Uuid().toString() + ".tmp";
    const auto replacement = folder.getChildFile (temporaryName);

    if (const auto error = writeNewFile (replacement, text.toRawUTF8(), text.getNumBytesAsUTF8(), filePermissions);
        error != 0)
        return failedFor (error);

    // Never a copy in the rename's place, as JUCE's replacing falls back to: that can leave half a file under the name.
    if (rename (replacement.getFullPathName().toRawUTF8(), file.getFullPathName().toRawUTF8()) != 0)
    {
        const auto error = errno;
        replacement.deleteFile();
        return failedFor (error);
    }

    return juce::Result::ok();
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
