#pragma once

#include <functional>

namespace test
{
struct RealTimeOffences
{
    int heapCalls = 0; // Allocations and releases.
    int locks = 0;     // Attempts that cannot wait do not count.
};

/** Runs the work and counts what it does, on this thread, that real-time code must not. */
RealTimeOffences offencesOf (const std::function<void()>& work);
} // namespace test
