#pragma once

#include <juce_dsp/juce_dsp.h>

namespace tsq
{
/** Four times the rate through two linear-phase half-band stages. Its latency is not a whole number of samples. */
class Oversampling4x : public juce::dsp::Oversampling<float>
{
public:
    static constexpr int factor = 4;

    /** Ready to process. Every call must bring all the channels. */
    Oversampling4x (int channels, int maxBlock)
        : Oversampling (static_cast<size_t> (channels), numStages, filterHalfBandFIREquiripple, /* isMaxQuality */ true,
                        /* useIntegerLatency */ false)
    {
        initProcessing (static_cast<size_t> (maxBlock));
    }

private:
    static constexpr size_t numStages = 2;
};
} // namespace tsq
