/*
 * Sweeps two short delay lines with one oscillator and blends them with the dry signal. The
 * controls are worked out once every controlInterval samples from smoothed knobs, and ramps carry
 * them in between. One fade covers both switching on or off and changing type, and the type is
 * swapped only when that fade has reached zero. While the unit is off, idle keeps feeding the
 * lines. The update counter and the phase live across blocks, so the result does not hang on how
 * the host splits them.
 */
#include "plugins/amp/dsp/rack/Modulation.h"

#include "shared/dsp/ToneGlide.h"

#include <utility>

namespace amp
{
namespace
{
using Type = ModulationSettings::Type;

// Has to exceed the longest delay that characterOf can ask for: 9 + 4.6 = 13.6 ms, from a very
// slow chorus at full depth with voice at 0.
constexpr double capacitySeconds = 0.03;
constexpr double smoothingMs = 25.0;
constexpr double fadeSeconds = 0.02;

/** What a type makes of the four knobs. */
struct Character
{
    float baseMs = 0.0f, swingMs = 0.0f;
    float feedback = 0.0f;
    float rightOffsetCycles = 0.0f;
    float lowCutHz = 0.0f, highCutHz = 0.0f;
    // Vibrato keeps this default and is heard fully wet.
    float mix = 1.0f;
};

Character characterOf (const ModulationSettings& s) noexcept
{
    // At full depth, 1 Hz and voice 0, the swing is 4.6 / 1.45 = 3.2 ms around 9 ms. Voice at 1
    // sets the two sides half a cycle apart, so one rises while the other falls.
    if (s.type == Type::chorus) // The swing narrows as the rate rises, or a fast chorus would sound out of tune.
        return { .baseMs = 9.0f - 3.6f * s.voice,
                 .swingMs = s.depth * (4.6f - 2.4f * s.voice) / (1.0f + 0.45f * s.rateHz),
                 .rightOffsetCycles = 0.25f + 0.25f * s.voice,
                 .lowCutHz = 110.0f,
                 .highCutHz = 2600.0f * std::pow (3.9f, s.voice),
                 .mix = s.mix };

    // The sweep only adds to the base, so the delay runs from 0.35 to 6.85 ms at full depth.
    // Feedback stops at 0.88 to keep the loop gain below one.
    if (s.type == Type::flanger)
        return { .baseMs = 0.35f,
                 .swingMs = 6.5f * s.depth,
                 .feedback = 0.88f * s.voice,
                 .rightOffsetCycles = 0.12f,
                 .lowCutHz = 60.0f,
                 .highCutHz = 9000.0f,
                 .mix = s.mix };

    // The rate has to be above zero. At full depth, 5 Hz gives 1.1 ms and 2 Hz gives 2.75 ms;
    // below about 1.2 Hz the limit of 4.5 ms takes over. Adding the swing to the base keeps the
    // shortest delay at 0.4 ms.
    const auto swingMs = std::min (5.5f * s.depth / s.rateHz, 4.5f); // The same bend of pitch at every rate.
    return {
        .baseMs = 0.4f + swingMs, .swingMs = swingMs, .lowCutHz = 12.0f, .highCutHz = 4500.0f * std::pow (3.2f, s.voice)
    };
}

// One subtraction is enough while the sum stays below 2: 0.9 + 0.3 becomes 0.2.
double wrapped (double cycles) noexcept { return cycles >= 1.0 ? cycles - 1.0 : cycles; }

float monoAt (const float* left, const float* right, int i) noexcept
{
    return right != nullptr ? 0.5f * (left[i] + right[i]) : left[i];
}
} // namespace

void Modulation::prepare (double newSampleRate, const Settings& settings)
{
    sampleRate = newSampleRate;

    for (auto& voice : voices)
        voice.line.prepare (capacitySeconds * sampleRate);

    // Set before reset, which hands the smoothed type to switchTo.
    smoothed = settings;
    // The smoothing moves once per control update, so its weight is worked out for the update rate
    // and not the sample rate.
    smoothingWeight = static_cast<float> (tsq::onePoleWeightForMs (smoothingMs, sampleRate / controlInterval));
    fade = settings.on ? 1.0f : 0.0f;
    fadeStep = static_cast<float> (1.0 / (fadeSeconds * sampleRate));
    phase = 0.0;
    reset();
}

void Modulation::reset() noexcept
{
    for (auto& voice : voices)
    {
        voice.line.reset();

        for (auto* filter : { &voice.lowCut, &voice.firstHighCut, &voice.secondHighCut })
            filter->reset();
    }

    switchTo (smoothed.type);
}

void Modulation::process (float* left, float* right, int numSamples, const Settings& settings) noexcept
{
    if (! settings.on && fade <= 0.0f)
        return idle (left, right, numSamples, settings.type);

    for (int i = 0; i < numSamples; ++i)
    {
        advanceFade (settings);

        // Follows advanceFade, so a type swapped on this sample gets its own control values before
        // it is heard.
        if (samplesToUpdate == 0)
            updateControls (settings);

        --samplesToUpdate;

        for (auto* ramp : { &baseDelay, &swing, &rightPhaseOffset, &wetGain, &dryGain, &feedback })
            ramp->advance();

        phase = wrapped (phase + phaseIncrement);

        // Taken before left[i] is overwritten, as both voices need the untouched input.
        const auto x = monoAt (left, right, i);
        const auto wetLeft = voices[0].process (x, delayAt (phase), feedback.value);
        const auto wetRight = voices[1].process (x, delayAt (wrapped (phase + rightPhaseOffset.value)), feedback.value);
        // At fade 0 the dry gain is exactly 1 and the wet gain 0, so switching off ends at the
        // plain input without a step.
        const auto dry = 1.0f + (dryGain.value - 1.0f) * fade, wet = wetGain.value * fade;

        left[i] = left[i] * dry + wetLeft * wet;

        if (right != nullptr)
            right[i] = right[i] * dry + wetRight * wet;
    }
}

// The lines stay filled, so that the effect is there the moment it is switched on.
void Modulation::idle (const float* left, const float* right, int numSamples, Type wanted) noexcept
{
    for (auto& voice : voices)
    {
        for (int i = 0; i < numSamples; ++i)
            voice.line.push (monoAt (left, right, i));

        // The feedback would otherwise return an old sample when the unit is switched on again.
        voice.lastOutput = 0.0f;
    }

    // Nothing is heard here, so the type can change without a fade.
    if (wanted != smoothed.type)
        switchTo (wanted);
}

void Modulation::advanceFade (const Settings& settings) noexcept
{
    const auto keepsType = settings.type == smoothed.type;
    // A new type first drives the fade down, even while the unit is on. Once switchTo has run, the
    // types agree and the fade rises again.
    fade = settings.on && keepsType ? std::min (fade + fadeStep, 1.0f) : std::max (fade - fadeStep, 0.0f);

    if (! keepsType && fade <= 0.0f)
        switchTo (settings.type);
}

void Modulation::switchTo (Type wanted) noexcept
{
    smoothed.type = wanted;
    // The next update takes the new type's values at once. Gliding from the old ones would sweep
    // the delay and bend the pitch.
    jumpToTargets = true;
    samplesToUpdate = 0;

    for (auto& voice : voices)
        voice.lastOutput = 0.0f;
}

void Modulation::updateControls (const Settings& settings) noexcept
{
    const auto jump = std::exchange (jumpToTargets, false);
    samplesToUpdate = controlInterval;

    // The type is left out, as it may change only through switchTo.
    for (const auto knob : { &Settings::rateHz, &Settings::depth, &Settings::voice, &Settings::mix })
        smoothed.*knob = jump ? settings.*knob : std::lerp (smoothed.*knob, settings.*knob, smoothingWeight);

    phaseIncrement = smoothed.rateHz / sampleRate;

    const auto character = characterOf (smoothed);
    const auto lowCutWeight = tsq::toneWeightForHz (character.lowCutHz, sampleRate);
    const auto highCutWeight = tsq::toneWeightForHz (character.highCutHz, sampleRate);

    for (auto& voice : voices)
    {
        voice.lowCut.weight = lowCutWeight;
        voice.firstHighCut.weight = voice.secondHighCut.weight = highCutWeight;
    }

    // An equal-power blend, less the power that the feedback adds to the wet signal.
    const auto wet = std::min (2.0f * character.mix, 1.0f), dry = std::min (2.0f - 2.0f * character.mix, 1.0f);
    // At mix 0.5 both gains are 1 and norm is 0.71; at 0.25 they are 0.5 and 1, which become 0.45
    // and 0.89. One of them is 1 at any mix from 0 to 1, so the root cannot be zero.
    const auto norm = 1.0f / std::sqrt (wet * wet + dry * dry);
    // At the highest feedback of 0.88 the wet signal is scaled by 0.47.
    wetGain.aim (wet * norm * std::sqrt (1.0f - character.feedback * character.feedback), jump);
    dryGain.aim (dry * norm, jump);

    const auto samplesPerMs = static_cast<float> (sampleRate / 1000.0);
    baseDelay.aim (character.baseMs * samplesPerMs, jump);
    swing.aim (character.swingMs * samplesPerMs, jump);
    rightPhaseOffset.aim (character.rightOffsetCycles, jump);
    feedback.aim (character.feedback, jump);
}

float Modulation::delayAt (double lfoPhase) const noexcept
{
    // Runs from -1 at phase 0 to 1 at phase 0.5 and back. The cubic on the next line keeps those
    // ends but flattens the slope there, so the sweep turns without a corner.
    const auto triangle = static_cast<float> (1.0 - std::abs (4.0 * lfoPhase - 2.0));
    const auto rounded = triangle * (1.5f - 0.5f * triangle * triangle);

    // The flanger lingers at short delays, where its notches move fastest.
    const auto rise = 0.5f * (rounded + 1.0f);
    return baseDelay.value + swing.value * (smoothed.type == Type::flanger ? rise * rise : rounded);
}

float Modulation::Voice::process (float x, float delaySamples, float feedbackGain) noexcept
{
    // Read before the push, because what is pushed contains the feedback.
    const auto delayed = line.read (delaySamples);
    const auto returned = feedbackGain * lastOutput;
    line.push (x + returned / std::sqrt (1.0f + 0.25f * returned * returned)); // A soft limit below 2.

    // The filtered output is what feeds back, so each pass round the loop is filtered again.
    return lastOutput = secondHighCut.lowPass (firstHighCut.lowPass (lowCut.highPass (delayed)));
}
} // namespace amp
