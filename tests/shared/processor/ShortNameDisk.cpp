/*
 * Passes file calls at a mount point on to a real folder through FUSE, refusing names above a set
 * number of bytes. The constructor hands FUSE a table of callbacks and a pointer to the settings,
 * mounts, and starts a thread that runs the loop. Each call then arrives on that thread, where the
 * callback finds the real path or the open descriptor, makes the matching system call and returns
 * its result or a negative errno. The destructor ends the loop before it frees the session.
 */
#include "tests/shared/processor/ShortNameDisk.h"

#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace test
{
namespace
{
// The pointer given to fuse_new comes back through FUSE's context, which is valid only within a
// callback.
const ShortNameDisk::Served& served()
{
    return *static_cast<const ShortNameDisk::Served*> (fuse_get_context()->private_data);
}

// FUSE's paths start with a slash at the mount point, so /Trash/info is simply appended to the
// folder's path.
std::string behind (const char* path) { return served().behind + path; }

/** Whether the path's last name is longer than the disk holds, which a disk refuses to make or find. */
bool isTooLong (const char* path) { return std::strlen (std::strrchr (path, '/') + 1) > served().maxNameBytes; }

/** Zero, or the error as FUSE wants it. */
int result (int returned) { return returned < 0 ? -errno : 0; }

// The kernel's look-up of a name arrives here, so a name that is too long fails with ENAMETOOLONG
// rather than as a missing file. lstat describes a link itself, not its target.
int getAttributes (const char* path, struct stat* status, fuse_file_info*)
{
    return isTooLong (path) ? -ENAMETOOLONG : result (lstat (behind (path).c_str(), status));
}

int readFolder (const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    auto* folder = opendir (behind (path).c_str());

    if (folder == nullptr)
        return -errno;

    while (const auto* entry = readdir (folder))
        fill (buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags {});

    // A zero offset given to fill for each entry tells FUSE that the whole listing comes in one
    // call.
    closedir (folder);
    return 0;
}

int makeFolder (const char* path, mode_t mode)
{
    return isTooLong (path) ? -ENAMETOOLONG : result (mkdir (behind (path).c_str(), mode));
}

int removeFile (const char* path) { return result (unlink (behind (path).c_str())); }
int removeFolder (const char* path) { return result (rmdir (behind (path).c_str())); }

int renameFile (const char* from, const char* to, unsigned int flags)
{
    // Flags ask for an exchange or for no overwriting, neither of which plain rename can do, so
    // they are refused rather than ignored.
    if (flags != 0)
        return -EINVAL;

    return isTooLong (to) ? -ENAMETOOLONG : result (rename (behind (from).c_str(), behind (to).c_str()));
}

int changeMode (const char* path, mode_t mode, fuse_file_info*) { return result (chmod (behind (path).c_str(), mode)); }

int truncateFile (const char* path, off_t size, fuse_file_info*)
{
    return result (truncate (behind (path).c_str(), size));
}

int setTimes (const char* path, const timespec times[2], fuse_file_info*)
{
    return result (utimensat (AT_FDCWD, behind (path).c_str(), times, AT_SYMLINK_NOFOLLOW));
}

int openFile (const char* path, fuse_file_info* info)
{
    const auto descriptor = open (behind (path).c_str(), info->flags);
    // The descriptor travels in fh to the read, write, sync and close calls, which therefore
    // ignore the path. After a failure the stored value is not used, since FUSE does not release a
    // file that did not open.
    info->fh = static_cast<uint64_t> (descriptor);
    return result (descriptor);
}

int createFile (const char* path, mode_t mode, fuse_file_info* info)
{
    if (isTooLong (path))
        return -ENAMETOOLONG;

    const auto descriptor = open (behind (path).c_str(), info->flags | O_CREAT, mode);
    info->fh = static_cast<uint64_t> (descriptor);
    return result (descriptor);
}

int readFile (const char*, char* bytes, size_t size, off_t offset, fuse_file_info* info)
{
    const auto numRead = pread (static_cast<int> (info->fh), bytes, size, offset);
    return numRead < 0 ? -errno : static_cast<int> (numRead);
}

int writeFile (const char*, const char* bytes, size_t size, off_t offset, fuse_file_info* info)
{
    const auto written = pwrite (static_cast<int> (info->fh), bytes, size, offset);
    return written < 0 ? -errno : static_cast<int> (written);
}

int closeFile (const char*, fuse_file_info* info) { return result (close (static_cast<int> (info->fh))); }

int syncFile (const char*, int, fuse_file_info* info) { return result (fsync (static_cast<int> (info->fh))); }

int describeDisk (const char*, struct statvfs* status)
{
    const auto got = statvfs (served().behind.c_str(), status);
    // Programs that ask the disk for its longest name have to learn the limit enforced here, not
    // that of the real disk.
    status->f_namemax = served().maxNameBytes;
    return result (got);
}

fuse_operations operations()
{
    fuse_operations all {};
    all.getattr = getAttributes;
    all.readdir = readFolder;
    all.mkdir = makeFolder;
    all.unlink = removeFile;
    all.rmdir = removeFolder;
    all.rename = renameFile;
    all.chmod = changeMode;
    all.truncate = truncateFile;
    all.utimens = setTimes;
    all.open = openFile;
    all.create = createFile;
    all.read = readFile;
    all.write = writeFile;
    all.release = closeFile;
    all.fsync = syncFile;
    all.statfs = describeDisk;
    return all;
}
} // namespace

ShortNameDisk::ShortNameDisk (const juce::File& mountPoint, const juce::File& folderBehind, int maxNameBytes)
    : served { folderBehind.getFullPathName().toStdString(), static_cast<size_t> (maxNameBytes) }
{
    if (! mountPoint.createDirectory() || ! folderBehind.createDirectory())
        return;

    const char* arguments[] { "short-names" };
    fuse_args parsed = FUSE_ARGS_INIT (1, const_cast<char**> (arguments));
    const auto calls = operations();
    // FUSE copies the table, so a local one will do, but it keeps the pointer to served. This
    // object must therefore stay in place while the session lives.
    session = fuse_new (&parsed, &calls, sizeof (calls), &served);
    fuse_opt_free_args (&parsed); // Which fuse_new may have added to.

    if (session != nullptr && fuse_mount (session, mountPoint.getFullPathName().toRawUTF8()) != 0)
    {
        // A null session is what holds() and the destructor go by, so one that could not be
        // mounted is freed and cleared here.
        fuse_destroy (session);
        session = nullptr;
    }

    if (session != nullptr)
        serving = std::thread ([this] { fuse_loop (session); });
}

ShortNameDisk::~ShortNameDisk()
{
    // No session means that no thread was started, and joining it would throw.
    if (session == nullptr)
        return;

    fuse_exit (session);
    fuse_unmount (session); // Which ends the loop's wait for the next call.
    serving.join();
    // Only after the join, since the loop uses the session until its thread ends.
    fuse_destroy (session);
}
} // namespace test
