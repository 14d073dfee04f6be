/*
 * Declares the function that supplies the processor's factory presets.
 */
#pragma once

#include "shared/processor/PresetManager.h"

namespace comp
{
std::vector<PresetManager::FactoryPreset> createPresets();
} // namespace comp
