/*
 * Adds the repeats of a stereo feedback delay to the dry signal. For each block, process wakes the
 * unit if it sleeps and aims the smoothed controls; for each sample it then reads and colours a
 * repeat, and stores the input plus the fed-back repeat in the lines. A change of type fades the
 * wet signal out, swaps the type at zero and fades back in. Switching off closes only the input
 * gate, so the loop rings out until it has been silent long enough to sleep. Everything timed in
 * seconds depends on prepare having set the sample rate.
 */
#include "plugins/amp/dsp/rack/Echo.h"

namespace amp
{
namespace
{
using Type = EchoSettings::Type;

constexpr double rampSeconds = 0.04, typeFadeSeconds = 0.02;
constexpr double wowDepthMs = 0.22;
constexpr double lowCutHz = 130.0;
constexpr float startToneHz = 6000.0f, warmToneHz = 6500.0f, digitalToneHz = 12000.0f;
constexpr float maxFeedback = 0.97f;
constexpr float ringOutFeedback = 0.55f; // Switched off, even an endless echo is soon gone.
constexpr float duckReleaseMs = 220.0f;

constexpr float silentLevel = 1.0e-5f;
constexpr int silenceMarginSamples = 64;

// Only the analog tone depends on the delay time, so moving the time also moves its tone.
float toneHzFor (Type type, float timeMs) noexcept
{
    return type == Type::tape     ? warmToneHz
           : type == Type::analog ? tsq::bucketToneHz (timeMs, warmToneHz)
                                  : digitalToneHz;
}
} // namespace

void Echo::prepare (double sampleRate, const Settings& settings)
{
    lines.prepare (sampleRate, wowDepthMs);
    tone.prepare (sampleRate, rampSeconds);
    ducker.prepare (sampleRate);
    typeFadeStep = static_cast<float> (1.0 / (typeFadeSeconds * sampleRate));

    for (auto& lowCut : lowCuts)
        lowCut.setCornerHz (lowCutHz, sampleRate);

    for (auto& colour : colours)
        colour.prepare (sampleRate);

    for (auto* ramp : { &mix, &repeats, &inputGate })
        ramp->reset (sampleRate, rampSeconds);

    reset();
    // An open gate lets a unit that is already on begin without a fade. The call also marks the
    // unit awake, so isAsleep has to be set after it.
    start (settings, 1.0f);
    isAsleep = ! settings.on;
}

void Echo::reset() noexcept
{
    lines.reset();

    for (auto& lowCut : lowCuts)
        lowCut.reset();

    for (auto& colour : colours)
        colour.reset();

    typeFade = 1.0f;
    silentSamples = 0;
}

void Echo::start (const Settings& settings, float gate) noexcept
{
    isAsleep = false;
    runningType = settings.type;
    mix.setCurrentAndTargetValue (settings.mix);
    repeats.setCurrentAndTargetValue (maxFeedback * settings.repeats);
    inputGate.setCurrentAndTargetValue (gate);
    // The glide to the running type's own tone begins with the setTargets call that follows in
    // process.
    tone.jumpTo (startToneHz);
}

void Echo::setTargets (const Settings& settings) noexcept
{
    lines.setTimeMs (settings.timeMs);
    mix.setTargetValue (settings.mix);
    // With repeats at 1 the loop gain is 0.97 while on, and heads for 0.55 once switched off.
    repeats.setTargetValue (settings.on ? maxFeedback * settings.repeats
                                        : std::min (settings.repeats, ringOutFeedback));
    inputGate.setTargetValue (settings.on ? 1.0f : 0.0f);
    tone.glideTo (toneHzFor (runningType, settings.timeMs));
    ducker.beginBlock (100.0f * settings.duck, duckReleaseMs);
}

void Echo::process (float* left, float* right, int numSamples, const Settings& settings) noexcept
{
    if (isAsleep && ! settings.on)
        return;

    // The gate starts at 0 and opens over rampSeconds, so the input enters the empty lines without
    // a step.
    if (isAsleep)
        start (settings, 0.0f);

    setTargets (settings);
    auto peak = 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        advanceTypeFade (settings.type);

        const Frame dry { left[i], right != nullptr ? right[i] : left[i] };
        const auto duckGain = ducker.next (0.5f * (std::abs (dry[0]) + std::abs (dry[1])));
        // Read before this sample is pushed, because the stored frame needs the repeat for its
        // feedback.
        const auto repeat = nextRepeat();

        const auto feedback = repeats.getNextValue(), gate = inputGate.getNextValue();
        const Frame stored { feedback * repeat[0] + gate * dry[0], feedback * repeat[1] + gate * dry[1] };
        lines.push (stored);
        // Silence is judged by what enters the lines, not by the output, which a low mix or
        // ducking could make quiet while the loop still sounds.
        peak = std::max ({ peak, std::abs (stored[0]), std::abs (stored[1]) });

        // These gains come after the push, so ducking and type fades leave the loop itself
        // untouched.
        const auto wetGain = duckGain * mix.getNextValue() * typeFade;
        left[i] += repeat[0] * wetGain;

        if (right != nullptr)
            right[i] += repeat[1] * wetGain;
    }

    sleepOnceSilent (! settings.on && peak < silentLevel, numSamples);
}

void Echo::advanceTypeFade (Type wanted) noexcept
{
    // At 48 kHz the fade takes 960 samples each way. If the old type is chosen again halfway, the
    // gain simply climbs back from where it is.
    typeFade = std::clamp (wanted == runningType ? typeFade + typeFadeStep : typeFade - typeFadeStep, 0.0f, 1.0f);

    if (typeFade > 0.0f)
        return;

    runningType = wanted;

    for (auto& colour : colours)
        colour.forgetStagesUnusedBy (runningType);
}

Echo::Frame Echo::nextRepeat() noexcept
{
    // Drawn once per frame and shared by both channels, or the glide would run at double speed.
    const auto toneWeight = tone.nextWeight();
    auto frame = runningType == Type::tape ? lines.readGliding() : lines.readCrossfading();

    for (size_t channel = 0; channel < frame.size(); ++channel)
        frame[channel] = colours[channel].process (lowCuts[channel].highPass (frame[channel]), runningType, toneWeight);

    return frame;
}

void Echo::sleepOnceSilent (bool isSilent, int numSamples) noexcept
{
    silentSamples = isSilent ? silentSamples + numSamples : 0;

    // Silence has to outlast the whole delay, as a loud sample may still be waiting in the lines.
    // A delay of 24000 samples needs more than 24064 silent ones, counted in whole blocks.
    if (silentSamples > static_cast<int> (lines.delaySamples()) + silenceMarginSamples)
    {
        reset();
        isAsleep = true;
    }
}

double Echo::tailSeconds (const Settings& settings) noexcept
{
    // Ten audible repeats at 500 ms, for example, make a tail of 5 seconds.
    const auto feedback = maxFeedback * std::min (settings.repeats, 1.0f);
    return settings.on ? 0.001 * settings.timeMs * tsq::audibleRepeats (feedback) : 0.0;
}
} // namespace amp
