#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** The data after a few random injuries: flipped bytes, cuts, repeats, and words that parsers stumble over. */
juce::MemoryBlock mutated (const juce::MemoryBlock& original, juce::Random& random);
} // namespace test
