#include "shared/processor/FileStamp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tsq
{
namespace
{
std::int64_t nanoseconds (const timespec& time)
{
    return static_cast<std::int64_t> (time.tv_sec) * 1'000'000'000 + static_cast<std::int64_t> (time.tv_nsec);
}

// Not juce::File's times, which Linux gives in whole seconds: a preset saved twice within one would look unchanged.
FileStamp stampFrom (const struct stat& info)
{
#if JUCE_MAC
    const auto& modified = info.st_mtimespec;
    const auto& changed = info.st_ctimespec;
#else
    const auto& modified = info.st_mtim;
    const auto& changed = info.st_ctim;
#endif

    return { static_cast<std::uint64_t> (info.st_dev), static_cast<std::uint64_t> (info.st_ino),
             static_cast<std::int64_t> (info.st_size), nanoseconds (modified), nanoseconds (changed) };
}
} // namespace

std::size_t FileStamp::Hash::operator() (const FileStamp& stamp) const noexcept
{
    // Within a folder the inode nearly always tells files apart, and the time of change one version from another.
    return std::hash<std::uint64_t>() (stamp.inode) ^ (std::hash<std::int64_t>() (stamp.changedNs) << 1);
}

std::vector<StampedFile> filesIn (const juce::File& folder)
{
    std::vector<StampedFile> files;
    const std::unique_ptr<DIR, int (*) (DIR*)> listing (::opendir (folder.getFullPathName().toRawUTF8()), ::closedir);

    if (listing == nullptr)
        return files;

    while (const auto* entry = ::readdir (listing.get()))
        if (struct stat info {};
            ::fstatat (::dirfd (listing.get()), entry->d_name, &info, 0) == 0 && S_ISREG (info.st_mode))
            files.push_back ({ juce::String::fromUTF8 (entry->d_name), stampFrom (info) });

    return files;
}
} // namespace tsq
