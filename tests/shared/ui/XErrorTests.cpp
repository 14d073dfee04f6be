/*
 * Linux only: asks the X server about a window that has already been destroyed and expects a
 * failed status instead of the end of the process. Xlib's functions are looked up at run time, so
 * only its header is needed to build.
 */
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
#include <X11/Xlib.h>
#include <dlfcn.h>

namespace test
{
namespace
{
template <typename Function>
Function* fromXlib (const char* name)
{
    static auto* const x11 = dlopen ("libX11.so.6", RTLD_LAZY);
    return x11 == nullptr ? nullptr : reinterpret_cast<Function*> (dlsym (x11, name));
}
} // namespace

// As JUCE asks about a menu's window that has just closed. Xlib's own handler would end the program here.
TEST (XErrors, ARequestAboutAWindowThatIsGoneLeavesTheProgramRunning)
{
    auto* const display = fromXlib<decltype (XOpenDisplay)> ("XOpenDisplay") (nullptr);
    ASSERT_NE (display, nullptr);

    const auto root = DefaultRootWindow (display);
    const auto window =
        fromXlib<decltype (XCreateSimpleWindow)> ("XCreateSimpleWindow") (display, root, 0, 0, 8, 8, 0, 0, 0);
    fromXlib<decltype (XDestroyWindow)> ("XDestroyWindow") (display, window);

    Window rootReturned {}, parent {}, *children = nullptr;
    unsigned int numChildren = 0;
    // XQueryTree waits for its reply, so the error reaches the handler during this call and the
    // status comes back as 0.
    EXPECT_EQ (fromXlib<decltype (XQueryTree)> ("XQueryTree") (display, window, &rootReturned, &parent, &children,
                                                               &numChildren),
               0);
    // Waits until the server has answered everything sent so far, so a late error would arrive
    // before the display closes.
    fromXlib<decltype (XSync)> ("XSync") (display, False);
    fromXlib<decltype (XCloseDisplay)> ("XCloseDisplay") (display);
}
} // namespace test
#endif
