#pragma once

#include "shared/processor/PresetManager.h"

namespace reverb
{
std::vector<PresetManager::FactoryPreset> factoryPresets();
} // namespace reverb
