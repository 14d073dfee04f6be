#pragma once

#include "tests/support/XErrors.h"

#include <juce_events/juce_events.h>

#include <thread>

namespace test
{
/** Starts JUCE as a host would, with a temporary home folder, so that nothing reaches the real user's presets, zoom or
    trash. */
class Sandbox
{
public:
    Sandbox() : home (juce::File::createTempFile ("home"))
    {
        emptyHome();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        unsetenv ("XDG_CONFIG_HOME");
        unsetenv ("XDG_DATA_HOME");
        bearWithWindowsThatAreGone();
        library.emplace();
    }

    ~Sandbox()
    {
        library.reset();
        home.deleteRecursively();
    }

    void emptyHome()
    {
        home.deleteRecursively();
        home.createDirectory();
    }

private:
    const juce::File home;
    std::optional<juce::ScopedJuceInitialiser_GUI> library;
};

/** The temporary home folder, which is empty when a test starts: a place for its files. */
inline juce::File homeFolder() { return juce::File::getSpecialLocation (juce::File::userHomeDirectory); }

/** Lets timers fire and asynchronous callbacks arrive. */
inline void runMessageLoop (int milliseconds = 20)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Runs the message loop until the condition holds. False if it still does not after twenty seconds. */
template <typename Condition>
[[nodiscard]] bool eventually (Condition condition)
{
    for (const auto start = juce::Time::getMillisecondCounter(); ! condition(); runMessageLoop (5))
        if (juce::Time::getMillisecondCounter() - start > 20000)
            return false;

    return true;
}

/** Does the work on a thread of its own, as a host's thread would, while this one runs the message loop, which the
    message manager's lock needs. Returns when the work is done: false if that took longer than twenty seconds. */
[[nodiscard]] inline bool onAHostThread (const std::function<void()>& work, bool holdingTheMessageManagersLock)
{
    std::atomic<bool> done = false;
    std::jthread host (
        [&]
        {
            std::optional<juce::MessageManagerLock> locked;

            if (holdingTheMessageManagersLock)
                locked.emplace();

            work();
            done = true;
        });

    return eventually ([&] { return done.load(); });
}
} // namespace test
