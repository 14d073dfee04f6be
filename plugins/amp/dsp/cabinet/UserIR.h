#pragma once

#include "plugins/amp/dsp/cabinet/CabResponse.h"

#include <juce_core/juce_core.h>

namespace amp
{
/** The user's impulse response in the form that projects and presets hold, so that they play without the file. */
struct UserIR
{
    static constexpr double maxSeconds = 0.2;
    static constexpr double minRate = 8000.0, maxRate = 768000.0, defaultRate = 48000.0;

    juce::String data; // Little-endian floats in base 64.
    double rate = defaultRate;
    juce::String name;
    juce::String path; // Only for stepping through its folder.
    juce::String id;   // New with every load: tells whether the cabinet must be rebuilt.

    /** Its name, path and identity without the samples: what an editor shows. */
    struct Label
    {
        juce::String name, path, id;

        bool exists() const noexcept { return name.isNotEmpty(); }

        /** No file unless the path is absolute. */
        juce::File file() const { return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File(); }

        bool operator== (const Label&) const = default;
    };

    bool exists() const noexcept { return name.isNotEmpty(); }
    Label label() const { return { name, path, id }; }

    static juce::String encode (const std::vector<float>& taps);

    /** Trusts nothing and never fails: what is unusable becomes a unit impulse. */
    CabResponse decode() const;
};
} // namespace amp
