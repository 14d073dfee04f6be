#pragma once

#include <juce_core/juce_core.h>

#include <thread>

struct fuse;

namespace test
{
/** A disk whose names hold no more than so many bytes, as an encrypting file system's do: at the mount point, the
    files of the folder behind it, served by a thread of this process while it lives. Mount it only in a mount
    namespace of the test's own, and only as root. */
class ShortNameDisk
{
public:
    ShortNameDisk (const juce::File& mountPoint, const juce::File& behind, int maxNameBytes);
    ~ShortNameDisk();

    /** False if it could not be mounted. */
    bool holds() const { return session != nullptr; }

    struct Served
    {
        std::string behind;
        size_t maxNameBytes;
    };

private:
    Served served;
    fuse* session = nullptr;
    std::thread serving;

    JUCE_DECLARE_NON_COPYABLE (ShortNameDisk)
};
} // namespace test
