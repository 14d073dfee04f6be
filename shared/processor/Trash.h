#pragma once

#include <juce_core/juce_core.h>

/** The user's trash as the desktops of Linux keep it: each file in files/, beside a record in info/ of where it was
    and when it went, from which a file manager can put it back. */
namespace tsq::trash
{
/** Moves the file into the trash of the user's data folder, with its record, and says why not if it could not. Linux
    only: elsewhere the system's own trash serves. */
juce::Result moveToUsersTrash (const juce::File& file);
} // namespace tsq::trash
