/*
 * Drives one fade from two calls a block: select() sets its direction and swaps the order at the
 * bottom, and applyFade() moves it on.
 */
#include "plugins/strip/dsp/RoutingSwitch.h"

namespace strip
{
namespace
{
constexpr double fadeSeconds = 0.015;
constexpr int settlingSamples = 64;
} // namespace

void RoutingSwitch::prepare (double sampleRate, int latencySamples)
{
    routingIndex.reset();
    routingFade.reset (sampleRate, fadeSeconds);
    routingFade.setCurrentAndTargetValue (1.0f);
    silenceSamples = latencySamples + settlingSamples;
    silenceLeft = 0;
}

int RoutingSwitch::select (int wantedIndex) noexcept
{
    if (! routingIndex.has_value())
    {
        routingIndex = wantedIndex;
    }
    else if (routingIndex != wantedIndex && routingFade.getCurrentValue() <= 0.0f)
    {
        routingIndex = wantedIndex;
        silenceLeft = silenceSamples;
    }

    // If the old order is asked for again during the fade-out, the fade turns back up and no swap
    // takes place.
    routingFade.setTargetValue (routingIndex == wantedIndex ? 1.0f : 0.0f);
    return *routingIndex;
}

void RoutingSwitch::applyFade (juce::AudioBuffer<float>& buffer) noexcept
{
    if (! routingFade.isSmoothing() && routingFade.getTargetValue() >= 1.0f)
        return;

    const auto numSilent = std::min (silenceLeft, buffer.getNumSamples());
    silenceLeft -= numSilent;

    // The ramp stands still during the silence, so the fade-in starts from zero once the silence
    // has run out.
    for (int i = 0; i < buffer.getNumSamples(); ++i)
        buffer.applyGain (i, 1, i < numSilent ? 0.0f : routingFade.getNextValue());
}
} // namespace strip
