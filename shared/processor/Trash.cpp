#include "shared/processor/Trash.h"

#include "shared/processor/LegalName.h"
#include "shared/processor/UserFiles.h"

#if JUCE_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

// Written here rather than asked of GIO, which would load gvfs and D-Bus into every host's process that deletes a
// preset, and which keeps the data folder that its first call found, whatever XDG_DATA_HOME says later.
namespace tsq::trash
{
namespace
{
constexpr auto recordEnding = ".trashinfo";

/** The system's words for the error, as JUCE gives them for its own failures, so that one table turns both into a
    sentence for the user. */
juce::Result failure (int error) { return juce::Result::fail (std::generic_category().message (error)); }

/** $XDG_DATA_HOME/Trash, or ~/.local/share/Trash where the variable is unset or not an absolute path. */
juce::File usersTrash()
{
    const auto* dataHome = std::getenv ("XDG_DATA_HOME");

    if (dataHome != nullptr && *dataHome == '/')
        return juce::File (juce::String::fromUTF8 (dataHome)).getChildFile ("Trash");

    return juce::File ("~/.local/share/Trash");
}

/** Creates the folder and any of its parents that are missing, readable by the user alone, as the trash and the data
    folder should be. */
juce::Result createPrivateFolder (const juce::File& folder)
{
    if (folder.isDirectory())
        return juce::Result::ok();

    if (const auto parent = createPrivateFolder (folder.getParentDirectory()); parent.failed())
        return parent;

    if (mkdir (folder.getFullPathName().toRawUTF8(), S_IRWXU) == 0)
        return juce::Result::ok();

    const auto error = errno;
    return error == EEXIST && folder.isDirectory() ? juce::Result::ok() : failure (error);
}

/** The path with every byte but ASCII letters, digits, "-._~" and the separator written as %XX, as in a URL. */
juce::String percentEncoded (const juce::String& path)
{
    constexpr auto hexDigits = "0123456789ABCDEF";
    std::string encoded;

    for (const auto* byte = path.toRawUTF8(); *byte != 0; ++byte)
    {
        const auto c = static_cast<unsigned char> (*byte);
        const auto plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                           || std::string_view ("-._~/").find (static_cast<char> (c)) != std::string_view::npos;

        if (plain)
            encoded += static_cast<char> (c);
        else
            encoded += { '%', hexDigits[c >> 4], hexDigits[c & 15] };
    }

    return encoded;
}

juce::String recordOf (const juce::File& file)
{
    return "[Trash Info]\nPath=" + percentEncoded (file.getFullPathName())
           + "\nDeletionDate=" + juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S") + "\n";
}

/** The file's name, or for a later copy "Name (2).xml" and so on, cut where need be so that the name of its record
    still fits in the folder of records. */
juce::String nameInTrash (const juce::File& trash, const juce::File& file, int copy)
{
    const auto ending = (copy > 1 ? " (" + juce::String (copy) + ")" : juce::String()) + file.getFileExtension();
    const auto room =
        maxNameBytesIn (trash.getChildFile ("info")) - static_cast<int> ((ending + recordEnding).getNumBytesAsUTF8());
    return cutToBytes (file.getFileNameWithoutExtension(), room) + ending;
}

/** Writes the record into a file that this call creates, and leaves one that exists alone. Zero, or the error. */
int createRecord (const juce::File& record, const juce::String& text)
{
    return userFiles::writeNewFile (record, text.toRawUTF8(), text.getNumBytesAsUTF8(), S_IRUSR | S_IWUSR);
}

/** A name that neither the trash's files nor its records hold, claimed by creating its record: two processes that
    trash files of one name at once never take the same one. */
juce::Result claimName (const juce::File& trash, const juce::File& file, juce::File& destination)
{
    const auto text = recordOf (file);

    for (int copy = 1;; ++copy)
    {
        const auto name = nameInTrash (trash, file, copy);
        const auto record = userFiles::directlyIn (trash.getChildFile ("info"), name + recordEnding);

        if (const auto error = createRecord (record, text); error == EEXIST)
            continue;
        else if (error != 0)
            return failure (error);

        destination = userFiles::directlyIn (trash.getChildFile ("files"), name);

        if (! destination.exists())
            return juce::Result::ok();

        record.deleteFile(); // A file without a record holds this name.
    }
}

/** Zero once all of the file is read, or the error. */
int readAll (int descriptor, juce::MemoryBlock& bytes)
{
    for (char chunk[16384];;)
    {
        const auto numRead = read (descriptor, chunk, sizeof (chunk));

        if (numRead == 0)
            return 0;

        if (numRead > 0)
            bytes.append (chunk, static_cast<size_t> (numRead));
        else if (errno != EINTR)
            return errno;
    }
}

/** Copies the file into the trash on another file system, with the checks of the suite's own writing, and removes the
    original only once the whole copy is there. Zero, or the error of the step that failed, which leaves no copy. */
int copyAcross (const juce::File& file, const juce::File& destination)
{
    const auto descriptor = open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC);

    if (descriptor < 0)
        return errno;

    struct stat status
    {
    };
    juce::MemoryBlock bytes;
    auto error = fstat (descriptor, &status) != 0 ? errno
                 : S_ISREG (status.st_mode)       ? readAll (descriptor, bytes)
                                                  : EXDEV;
    close (descriptor);

    if (error == 0 && bytes.getSize() != static_cast<size_t> (status.st_size))
        error = EIO; // Changed while it was read.

    if (error == 0)
        error = userFiles::writeNewFile (destination, bytes.getData(), bytes.getSize(),
                                         static_cast<int> (status.st_mode & 0777));

    if (error != 0)
        return error;

    // A file that another process has deleted since it was read leaves the copy in its place.
    if (unlink (file.getFullPathName().toRawUTF8()) != 0 && errno != ENOENT)
    {
        error = errno;
        destination.deleteFile();
    }

    return error;
}

/** Renames the file, or copies it where the trash lies on another file system. Zero, or the error. */
int move (const juce::File& file, const juce::File& destination)
{
    if (rename (file.getFullPathName().toRawUTF8(), destination.getFullPathName().toRawUTF8()) == 0)
        return 0;

    return errno == EXDEV ? copyAcross (file, destination) : errno;
}
} // namespace

juce::Result moveToUsersTrash (const juce::File& file)
{
    const auto trash = usersTrash();

    for (const auto* folder : { "files", "info" })
        if (const auto created = createPrivateFolder (trash.getChildFile (folder)); created.failed())
            return created;

    juce::File destination;

    if (const auto claimed = claimName (trash, file, destination); claimed.failed())
        return claimed;

    const auto error = move (file, destination);

    if (error != 0)
        userFiles::directlyIn (trash.getChildFile ("info"), destination.getFileName() + recordEnding).deleteFile();

    // Another process may have deleted the file first, which leaves nothing to do.
    return error == 0 || (error == ENOENT && ! file.exists()) ? juce::Result::ok() : failure (error);
}
} // namespace tsq::trash
#endif
