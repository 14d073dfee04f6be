/*
 * Declares the function whose presets the processor's constructor hands to its base.
 */
#pragma once

#include "shared/processor/PresetManager.h"

namespace strip
{
std::vector<PresetManager::FactoryPreset> createFactoryPresets();
} // namespace strip
