#pragma once

#include "shared/processor/PresetManager.h"

namespace amp
{
std::vector<PresetManager::FactoryPreset> createPresets();

/** A preset that names no model is for guitar, as the default model is. */
bool isBassPreset (const PresetManager::Values& values);
} // namespace amp
