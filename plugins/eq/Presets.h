/*
 * Offers the factory presets that the processor passes to its base class.
 */
#pragma once

#include "shared/processor/PresetManager.h"

namespace eq
{
std::vector<PresetManager::FactoryPreset> createPresets();
} // namespace eq
