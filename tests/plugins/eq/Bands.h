#pragma once

#include "plugins/eq/PluginProcessor.h"
#include "tests/support/Rig.h"

namespace eq
{
using TirraneRig = test::Rig<TirraneAudioProcessor>;

struct BandValue
{
    template <typename Value>
    BandValue (const char* parameterName, Value x) : name (parameterName),
                                                     value (static_cast<float> (x))
    {
    }

    const char* name;
    float value;
};

/** Values for one band, on top of others: `band (0, { { id::type, EQBandType::LowPass }, { id::freq, 200 } })` */
inline test::Values band (int index, std::initializer_list<BandValue> bandValues, test::Values values = {})
{
    for (const auto& [name, value] : bandValues)
        values[bandID (index, name)] = value;

    return values;
}
} // namespace eq
