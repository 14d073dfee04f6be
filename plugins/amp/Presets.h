#pragma once

#include "shared/processor/PresetManager.h"

namespace amp
{
std::vector<PresetManager::FactoryPreset> createPresets();

/** Reads only the model. A preset that names none is for guitar, as the default model is. */
bool isBassPreset (const PresetManager::Values& values);
} // namespace amp
