/*
 * Declares the delay's built-in presets, given to the processor when constructed.
 */
#pragma once

#include "shared/processor/PresetManager.h"

namespace delay
{
std::vector<PresetManager::FactoryPreset> factoryPresets();
} // namespace delay
