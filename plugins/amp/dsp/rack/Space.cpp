/*
 * Sends the gated input through a pre-delay and the shared reverb engine, filters the result and
 * adds it to the dry signal. The work goes in chunks that fit the channels' wet buffers:
 * reverberate fills them and addWet mixes them in. A change of type fades the wet signal to zero,
 * swaps style and pre-delay there, and fades back in. Switched off, only the input gate closes;
 * the tail goes on until it has been silent for a while and the unit sleeps.
 */
#include "plugins/amp/dsp/rack/Space.h"

namespace amp
{
namespace
{
using Type = SpaceSettings::Type;

constexpr double rampSeconds = 0.04, typeFadeSeconds = 0.03;
// Has to cover the longest pre-delay in roomOf, 26 ms.
constexpr double maxPreDelaySeconds = 0.04;
constexpr double lowCutHz = 170.0;
constexpr float monoGain = 0.7f; // Two unrelated channels add in power.

constexpr float silentLevel = 1.0e-5f;
constexpr double silenceSeconds = 0.2;

struct Room
{
    int style; // The row of ReverbStyle.
    double preDelayMs;
};

const Room& roomOf (Type type) noexcept
{
    // The rows follow the order of SpaceSettings::Type: plate, hall, spring. A pre-delay of 14 ms
    // is 672 samples at 48 kHz.
    static constexpr std::array<Room, 3> rooms { { { 0, 14.0 }, { 1, 26.0 }, { 3, 0.0 } } };
    return rooms[static_cast<size_t> (type)];
}

float sizeOf (const SpaceSettings& settings) noexcept { return 70.0f * settings.decay; }
// A brighter tone also damps less, from 60 down to 10, while the high cut below rises from 2200 to
// 13200 Hz.
float dampingOf (const SpaceSettings& settings) noexcept { return 60.0f - 50.0f * settings.tone; }
float toneHzOf (const SpaceSettings& settings) noexcept { return 2200.0f * std::pow (6.0f, settings.tone); }
} // namespace

void Space::prepare (double newSampleRate, const Settings& settings)
{
    sampleRate = newSampleRate;
    engine.prepare (sampleRate);
    tone.prepare (sampleRate, rampSeconds);
    mix.reset (sampleRate, rampSeconds);
    inputGate.reset (sampleRate, rampSeconds);
    typeFadeStep = static_cast<float> (1.0 / (typeFadeSeconds * sampleRate));

    for (auto& channel : channels)
    {
        channel.line.prepare (static_cast<int> (maxPreDelaySeconds * sampleRate));
        channel.firstLowCut.setCornerHz (lowCutHz, sampleRate);
        channel.secondLowCut.setCornerHz (lowCutHz, sampleRate);
    }

    start (settings, 1.0f);
    // Comes after start, which marks the unit awake.
    isAsleep = ! settings.on;
}

// Clears the sound but leaves the type, the control ramps and the sleep state as they are.
void Space::reset() noexcept
{
    engine.reset();
    silentSamples = 0;

    for (auto& channel : channels)
    {
        channel.line.reset();
        channel.resetFilters();
    }
}

void Space::start (const Settings& settings, float gate) noexcept
{
    mix.setCurrentAndTargetValue (settings.mix);
    inputGate.setCurrentAndTargetValue (gate);
    tone.jumpTo (toneHzOf (settings));

    switchTo (settings.type);
    // Comes after switchTo, which has just set the style.
    engine.skipFadeIn();

    for (auto& channel : channels)
        channel.line.reset();

    typeFade = 1.0f;
    silentSamples = 0;
    isAsleep = false;
}

void Space::setTargets (const Settings& settings) noexcept
{
    mix.setTargetValue (settings.mix);
    inputGate.setTargetValue (settings.on ? 1.0f : 0.0f);
    tone.glideTo (toneHzOf (settings));
    engine.setControls ({ .size = sizeOf (settings), .damping = dampingOf (settings) });
}

// Called when nothing wet is heard, either from start or at the bottom of a type fade, so clearing
// the filters makes no click.
void Space::switchTo (Type type) noexcept
{
    runningType = type;
    engine.setStyle (roomOf (type).style);
    preDelaySamples = static_cast<int> (sampleRate * roomOf (type).preDelayMs / 1000.0);

    for (auto& channel : channels)
        channel.resetFilters();
}

void Space::process (float* left, float* right, int numSamples, const Settings& settings) noexcept
{
    if (isAsleep && ! settings.on)
        return;

    if (isAsleep)
        start (settings, 0.0f);

    setTargets (settings);
    // Begins with the gate, so a block that starts with the input still open never counts as
    // silent, even if nothing has come through yet.
    auto peak = inputGate.getCurrentValue();

    for (int done = 0; done < numSamples;)
    {
        if (typeFade <= 0.0f && settings.type != runningType)
            switchTo (settings.type);

        // Fading out goes frame by frame, so that the new type starts on the same sample at any block size.
        const auto keepsType = settings.type == runningType;
        // With the type unchanged, 300 samples go as 128, 128 and 44. The limit is the size of the
        // wet buffers.
        const auto length = keepsType ? std::min (chunkSize, numSamples - done) : 1;
        auto* chunkRight = right != nullptr ? right + done : nullptr;

        // A mono buffer feeds its one channel to both sides of the reverb.
        peak = std::max (peak, reverberate (left + done, chunkRight != nullptr ? chunkRight : left + done, length));
        addWet (left + done, chunkRight, length, keepsType ? typeFadeStep : -typeFadeStep);
        done += length;
    }

    // The peak is the engine's output before mix and tone, so turning the mix down does not cut
    // the tail short.
    silentSamples = ! settings.on && peak < silentLevel ? silentSamples + numSamples : 0;
    // More than 9600 silent samples at 48 kHz, which bridges short gaps between reflections.
    isAsleep = silentSamples > static_cast<int> (silenceSeconds * sampleRate);
}

float Space::reverberate (const float* left, const float* right, int numSamples) noexcept
{
    auto *wetLeft = channels[0].wet.data(), *wetRight = channels[1].wet.data();

    for (int i = 0; i < numSamples; ++i)
    {
        // One gate value serves both channels, or the ramp would advance twice per sample.
        const auto gate = inputGate.getNextValue();
        wetLeft[i] = channels[0].preDelay (gate * left[i], preDelaySamples);
        wetRight[i] = channels[1].preDelay (gate * right[i], preDelaySamples);
    }

    engine.process (wetLeft, wetRight, numSamples);
    auto peak = 0.0f;

    for (int i = 0; i < numSamples; ++i)
        peak = std::max (peak, std::max (std::abs (wetLeft[i]), std::abs (wetRight[i])));

    return peak;
}

void Space::addWet (float* left, float* right, int numSamples, float fadeStep) noexcept
{
    for (size_t i = 0; i < static_cast<size_t> (numSamples); ++i)
    {
        // Stepped per sample and kept in the member, so a fade carries on across chunks and
        // blocks.
        typeFade = std::clamp (typeFade + fadeStep, 0.0f, 1.0f);

        const auto toneWeight = tone.nextWeight(), gain = mix.getNextValue() * typeFade;
        const auto wetLeft = gain * channels[0].filter (channels[0].wet[i], toneWeight);
        const auto wetRight = gain * channels[1].filter (channels[1].wet[i], toneWeight);

        // Unrelated channels of equal level sum to about 1.41 times one of them; 0.7 brings that
        // back to about 1.
        left[i] += right != nullptr ? wetLeft : monoGain * (wetLeft + wetRight);

        if (right != nullptr)
            right[i] += wetRight;
    }
}

double Space::decaySeconds (const Settings& settings) noexcept
{
    return ReverbStyle::get (roomOf (settings.type).style).decaySeconds (sizeOf (settings));
}

double Space::tailSeconds (const Settings& settings) noexcept
{
    constexpr double margin = 1.1;
    // A decay of 2 s is reported as 2.2 s.
    return settings.on ? margin * decaySeconds (settings) : 0.0;
}

float Space::Channel::preDelay (float x, int delaySamples) noexcept
{
    line.push (x);
    return line.at (delaySamples + 1);
}

float Space::Channel::filter (float x, float toneWeight) noexcept
{
    // Set for each sample, because the tone may be gliding.
    highCut.weight = toneWeight;
    // Two one-pole low cuts in series fall twice as steeply as one.
    return highCut.lowPass (secondLowCut.highPass (firstLowCut.highPass (x)));
}

void Space::Channel::resetFilters() noexcept
{
    for (auto* stage : { &firstLowCut, &secondLowCut, &highCut })
        stage->reset();
}
} // namespace amp
