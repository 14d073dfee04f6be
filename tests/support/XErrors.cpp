#include "tests/support/XErrors.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX
#include <X11/Xlib.h>
#include <dlfcn.h>
#endif

namespace test
{
#if JUCE_LINUX
namespace
{
XErrorHandler xlibsOwn = nullptr;

int bearWithAWindowThatIsGone (Display* display, XErrorEvent* event)
{
    if (event->error_code == BadWindow || xlibsOwn == nullptr)
        return 0;

    return xlibsOwn (display, event);
}
} // namespace
#endif

void bearWithWindowsThatAreGone()
{
#if JUCE_LINUX
    // The library that JUCE loads for its windows; the handler is its own, so it holds for JUCE too.
    auto* const x11 = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL);

    if (x11 == nullptr || xlibsOwn != nullptr)
        return;

    using SetHandler = XErrorHandler (*) (XErrorHandler);

    if (auto* const setHandler = reinterpret_cast<SetHandler> (dlsym (x11, "XSetErrorHandler")))
        xlibsOwn = setHandler (bearWithAWindowThatIsGone);
#endif
}
} // namespace test
