#include "tests/main/RealTimeWatch.h"

#include <cstddef>
#include <pthread.h>

namespace
{
thread_local test::RealTimeOffences offences;
}

test::RealTimeOffences test::offencesOf (const std::function<void()>& work)
{
    offences = {};
    work();
    return offences;
}

// The linker routes the program's calls through these (--wrap), which leaves the sanitizers' own hooks in place.
#define COUNT_CALLS(counter, Result, function, parameters, arguments)                                                  \
    extern "C" Result __real_##function parameters;                                                                    \
    extern "C" Result __wrap_##function parameters                                                                     \
    {                                                                                                                  \
        ++offences.counter;                                                                                            \
        return __real_##function arguments;                                                                            \
    }

// clang-format off
COUNT_CALLS (heapCalls, void*, malloc,  (size_t size),               (size))
COUNT_CALLS (heapCalls, void*, calloc,  (size_t count, size_t size), (count, size))
COUNT_CALLS (heapCalls, void*, realloc, (void* block, size_t size),  (block, size))
COUNT_CALLS (heapCalls, void*, _Znwm,   (size_t size),               (size))        // new
COUNT_CALLS (heapCalls, void*, _Znam,   (size_t size),               (size))        // new[]
COUNT_CALLS (heapCalls, void,  _ZdlPv,  (void* block),               (block))       // delete
COUNT_CALLS (heapCalls, void,  _ZdlPvm, (void* block, size_t size),  (block, size)) // sized delete
COUNT_CALLS (heapCalls, void,  _ZdaPv,  (void* block),               (block))       // delete[]
COUNT_CALLS (locks,     int,   pthread_mutex_lock, (pthread_mutex_t* mutex), (mutex))
// clang-format on

extern "C" void __real_free (void* block);

extern "C" void __wrap_free (void* block)
{
    offences.heapCalls += block != nullptr ? 1 : 0; // A buffer that is only a view frees null when it goes.
    __real_free (block);
}
