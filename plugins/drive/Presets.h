/*
 * Declares the call that builds the drive plug-in's factory presets as a list.
 */
#pragma once

#include "shared/processor/PresetManager.h"

namespace drive
{
std::vector<PresetManager::FactoryPreset> createPresets();
} // namespace drive
