#pragma once

#include "plugins/eq/PluginProcessor.h"

namespace eq
{
/** Opens a band's menu at the mouse and returns at once. A choice made after the owner is gone is ignored. */
void showBandMenu (juce::Component& owner, const TirraneAudioProcessor& processor, int band);
} // namespace eq
