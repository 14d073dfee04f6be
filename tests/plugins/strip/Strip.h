#pragma once

#include "plugins/strip/PluginProcessor.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace strip
{
using namespace test;

/** The strip with its compressor and limiter out of the way, unless the values say otherwise. */
class NeutralStrip : public Rig<VelmorinAudioProcessor>
{
public:
    explicit NeutralStrip (Values values = {}, const test::Setup& setup = {})
        : Rig (orNeutral (std::move (values)), setup)
    {
    }

    int latency() const { return processor.getLatencySamples(); }

    /** The output in line with the input, for which the input runs on into silence. */
    Audio playAligned (const Audio& input, const Audio& key = {})
    {
        const auto padded = join (input, silence (latency(), input.getNumChannels()));
        return slice (play (padded, key), latency(), input.getNumSamples());
    }

    /** The gain that a steady level ends up with. */
    double gainDbFor (double levelDb, double seconds = 0.3, const Audio& key = {})
    {
        return peakDb (lastOf (play (steady (levelDb, seconds), key), 1)) - levelDb;
    }

    Audio steady (double levelDb, double seconds, int numChannels = 2) const
    {
        return constant (static_cast<float> (fromDb (levelDb)), samplesIn (seconds, getSetup().rate), numChannels);
    }

private:
    static Values orNeutral (Values values)
    {
        values.insert ({ { id::compRatio, 1.0f }, { id::limiterOn, 0.0f } });
        return values;
    }
};

inline constexpr float on = 1.0f, off = 0.0f;
} // namespace strip
