#pragma once

#include <juce_core/juce_core.h>

namespace tsq
{
/** What tells one version of a file from another without reading it: which file it is, its size, and when its content
    and its record last changed, to the nanosecond where the file system keeps that. A file that is replaced, as a save
    replaces one, is another file even within one tick of the clock; one written over in place, or given back an older
    time by a copy, has a new time of change. */
struct FileStamp
{
    std::uint64_t device = 0, inode = 0;
    std::int64_t sizeBytes = 0;
    std::int64_t modifiedNs = 0, changedNs = 0;

    bool operator== (const FileStamp&) const = default;

    struct Hash
    {
        std::size_t operator() (const FileStamp& stamp) const noexcept;
    };
};

struct StampedFile
{
    juce::String name;
    FileStamp stamp;
};

/** The files directly in the folder, links to files among them, in the file system's order: one look at each, where
    juce::File's iterator takes two. */
std::vector<StampedFile> filesIn (const juce::File& folder);
} // namespace tsq
