#pragma once

#include "plugins/eq/PluginProcessor.h"

namespace eq
{
/** Opens a band's menu at the mouse and returns at once. If the owner is gone by the time of a choice, it is ignored.
 */
void showBandMenu (juce::Component& owner, const TirraneAudioProcessor& processor, int band);
} // namespace eq
