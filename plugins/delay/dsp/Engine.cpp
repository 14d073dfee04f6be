/*
 * Produces the echoes sample by sample. process sets the block's targets, then for each sample
 * reads a repeat from the delay lines, filters and colours it, feeds it back with the input and
 * mixes it into the output. Since the treated repeat is what goes back, each round is filtered and
 * coloured again. The ramps advance once for each sample, so every helper that draws from one must
 * be called exactly once in that loop.
 */
#include "plugins/delay/dsp/Engine.h"

#include "shared/dsp/DuckKey.h"

namespace delay
{
namespace
{
constexpr double rampSeconds = 0.04;
constexpr double wowDepthMs = 0.18;
constexpr double lfoHz = 0.6, fullDepthSeconds = 0.006;
// The cosine and sine of 1.2, for the addition theorem in nextModulation.
constexpr double rightLeadCos = 0.3623577544766736, rightLeadSin = 0.9320390859672263; // Of 1.2 radians.
constexpr float tapeToneHz = 7500.0f, brightestAnalogToneHz = 9000.0f, openToneHz = 20000.0f;

float toneHzFor (const Settings& settings) noexcept
{
    return settings.mode == Mode::tape     ? tapeToneHz
           : settings.mode == Mode::analog ? tsq::bucketToneHz (settings.playedTimeMs(), brightestAnalogToneHz)
                                           : openToneHz;
}

float blend (float from, float to, float share) noexcept { return from + share * (to - from); }
} // namespace

void Engine::prepare (double sampleRate, const Settings& settings)
{
    lines.prepare (sampleRate, wowDepthMs);
    lfo = {}; // From the same phase every time, so that two bounces are alike.
    lfo.setFrequency (lfoHz, sampleRate);
    fullDepthSamples = fullDepthSeconds * sampleRate;

    cutFilters.setCornersHz (settings.lowCutHz, settings.highCutHz);
    cutFilters.prepare (sampleRate);
    tone.prepare (sampleRate, rampSeconds);
    tone.jumpTo (openToneHz);
    ducker.prepare (sampleRate);

    for (auto& colour : colours)
        colour.prepare (sampleRate);

    // reset sets the length of the glide, then the jump puts the ramp at its value, so that
    // playback does not begin with a fade.
    const auto startAt = [sampleRate] (juce::SmoothedValue<float>& ramp, float value)
    {
        ramp.reset (sampleRate, rampSeconds);
        ramp.setCurrentAndTargetValue (value);
    };

    startAt (mixRamp, settings.mix);
    startAt (feedbackRamp, settings.feedback);
    startAt (modRamp, settings.modulation);
    startAt (pingPongRamp, settings.pingPong ? 1.0f : 0.0f);
}

void Engine::reset() noexcept
{
    // Silences what still sounds. The ramps, the oscillator and the ducker carry on from where
    // they are.
    lines.reset();
    cutFilters.reset();

    for (auto& colour : colours)
        colour.reset();
}

void Engine::setTargets (const Settings& settings) noexcept
{
    lines.setTimeMs (settings.timeMs);
    mixRamp.setTargetValue (settings.mix);
    feedbackRamp.setTargetValue (settings.loopGain());
    modRamp.setTargetValue (settings.modulation);
    pingPongRamp.setTargetValue (settings.pingPong ? 1.0f : 0.0f);
    cutFilters.setCornersHz (settings.lowCutHz, settings.highCutHz);
    tone.glideTo (toneHzFor (settings));
    ducker.beginBlock (settings.duckPercent, settings.duckReleaseMs);

    for (auto& colour : colours)
    {
        // Emptied in every digital block, so that a later change to tape or analog starts without
        // old sound in the colour stages.
        if (settings.mode == Mode::digital) // Which here runs not even the tone filter.
            colour.reset();
        else
            colour.forgetStagesUnusedBy (settings.mode);
    }
}

Engine::Peaks Engine::process (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain,
                               const Settings& settings) noexcept
{
    setTargets (settings);

    const auto isStereo = main.getNumChannels() > 1;
    auto* left = main.getWritePointer (0);
    // On a mono bus both pointers are the same channel, so dry holds the sample twice.
    auto* right = main.getWritePointer (isStereo ? 1 : 0);

    const tsq::DuckKey key (main, sidechain, settings.duckFromSidechain);
    Peaks peaks;

    for (int i = 0; i < main.getNumSamples(); ++i)
    {
        const Frame dry { left[i], right[i] };
        // Takes the level of sample i before the mix overwrites it in main.
        const auto duckGain = ducker.next (key.levelAt (i));
        const auto repeat = nextRepeat (settings.mode);
        const auto crossing = pingPongRamp.getNextValue();
        // Gets the repeat before ducking, so the echoes keep their strength in the loop and come
        // back at full level once the duck lets go.
        feed (dry, repeat, crossing);

        // On a mono bus, every second repeat of a ping-pong would be lost with the right channel.
        const auto wetRight = duckGain * repeat[1];
        // The share added from the right follows the crossing, so switching ping-pong fades it in
        // or out.
        const auto wetLeft = duckGain * repeat[0] + (isStereo ? 0.0f : crossing * wetRight);
        const auto mix = mixRamp.getNextValue();
        left[i] = blend (dry[0], wetLeft, mix);

        if (isStereo)
            right[i] = blend (dry[1], wetRight, mix);

        // The input peak is taken from the copy in dry, as left and right now hold the mix. The
        // wet peaks include ducking but not the mix amount.
        peaks.input = std::max (peaks.input, std::max (std::abs (dry[0]), std::abs (dry[1])));
        peaks.wetLeft = std::max (peaks.wetLeft, std::abs (wetLeft));
        peaks.wetRight = std::max (peaks.wetRight, std::abs (wetRight));
    }

    return peaks;
}

tsq::EchoLines::Offsets Engine::nextModulation() noexcept
{
    const auto depth = modRamp.getNextValue() * fullDepthSamples;
    // sin (a + 1.2) = sin a * cos 1.2 + cos a * sin 1.2, so one oscillator serves both sides and
    // their distance cannot drift. At 48 kHz full modulation swings 288 samples either way.
    const auto sine = lfo.sine(), leadingSine = sine * rightLeadCos + lfo.cosine() * rightLeadSin;
    lfo.advance();
    return { depth * sine, depth * leadingSine };
}

Engine::Frame Engine::nextRepeat (Mode mode) noexcept
{
    const auto offsets = nextModulation();
    // Drawn in digital mode too, which does not use it, so that the tone's glide keeps moving.
    const auto toneWeight = tone.nextWeight();

    auto frame = mode == Mode::tape ? lines.readGliding (offsets) : lines.readCrossfading (offsets);
    cutFilters.process (frame[0], frame[1]);

    if (mode == Mode::digital)
        return frame;

    return { colours[0].process (frame[0], mode, toneWeight), colours[1].process (frame[1], mode, toneWeight) };
}

// Crossed, the input enters on the left, passes to the right at full level, and returns through the feedback.
void Engine::feed (Frame dry, Frame repeat, float crossing) noexcept
{
    const auto feedback = feedbackRamp.getNextValue();
    // Straight, each side feeds only itself.
    const Frame straight { dry[0] + feedback * repeat[0], dry[1] + feedback * repeat[1] };
    // With a feedback of 0.5, a click of 1 on the left alone enters as 0.5. Leaving the filters
    // aside, it sounds at 0.5 on the left, 0.5 on the right, then 0.25 on each in turn.
    const Frame crossed { 0.5f * (dry[0] + dry[1]) + feedback * repeat[1], repeat[0] };

    // Both routes are worked out and blended, so that switching ping-pong glides without a click.
    lines.push ({ blend (straight[0], crossed[0], crossing), blend (straight[1], crossed[1], crossing) });
}
} // namespace delay
