/*
 * Converts taps to base 64 text and back. Decoding limits the rate, the number of taps and each
 * tap's size, so that damaged text still gives a response of bounded length and level.
 */
#include "plugins/amp/dsp/cabinet/UserIR.h"

#include "shared/dsp/Numeric.h"

namespace amp
{
juce::String UserIR::encode (const std::vector<float>& taps)
{
    juce::MemoryOutputStream bytes;

    for (const auto tap : taps)
        bytes.writeFloat (tap);

    return juce::Base64::toBase64 (bytes.getData(), bytes.getDataSize());
}

CabResponse UserIR::decode() const
{
    constexpr size_t minTaps = 8;
    constexpr float maxTap = 4.0f;

    juce::MemoryOutputStream bytes;
    juce::Base64::convertFromBase64 (bytes, data); // What stands before any damage is still used.
    juce::MemoryInputStream stream (bytes.getData(), bytes.getDataSize(), false);

    CabResponse response;
    // Tested first because clamp would let NaN through.
    response.rate = std::isfinite (rate) ? std::clamp (rate, minRate, maxRate) : defaultRate;
    // At 48000 Hz at most 9601 taps are kept, however long the text. Leftover bytes that don't
    // fill a float are dropped.
    response.taps.resize (
        std::min (static_cast<size_t> (response.rate * maxSeconds) + 1, bytes.getDataSize() / sizeof (float)));

    for (auto& tap : response.taps)
        tap = std::clamp (tsq::finiteOrZero (stream.readFloat()), -maxTap, maxTap);

    // Empty data ends up here too, and becomes a 1 followed by seven zeros, which passes the
    // signal unchanged.
    if (response.taps.size() < minTaps)
    {
        response.taps.assign (minTaps, 0.0f);
        response.taps.front() = 1.0f;
    }

    return response;
}
} // namespace amp
