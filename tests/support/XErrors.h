#pragma once

namespace test
{
/** Xlib's own handler ends the program at any error, and JUCE installs one of its own only in standalone programs. A
    host bears with a request about a window that has just gone, as when JUCE still asks about a menu that closed; so
    do the tests and tools. Every other error still ends them. */
void bearWithWindowsThatAreGone();
} // namespace test
