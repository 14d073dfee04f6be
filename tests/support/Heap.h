#pragma once

#include <malloc.h>

namespace test
{
/** What the allocator has handed out and not had back, with the freed blocks that it keeps in caches for each size. */
inline double heapBytesInUse()
{
    const auto info = mallinfo2();
    return static_cast<double> (info.uordblks + info.hblkhd);
}
} // namespace test
