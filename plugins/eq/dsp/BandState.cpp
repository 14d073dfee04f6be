/*
 * Runs one band over the bus frames, changing their chain and adding to their solo signal.
 * process() cuts the frames into chunks whose position carries over from block to block. At the
 * start of each chunk, beginChunk() commits a switch that has faded out, steps the dynamics and
 * redesigns the filters that need it. A change of type or target therefore passes from
 * setSettings() through the fades to commitTypeAndTarget().
 */
#include "plugins/eq/dsp/BandState.h"

#include "plugins/eq/dsp/EqDesign.h"

namespace eq
{
namespace
{
constexpr double fadeSeconds = 0.012, soloFadeSeconds = 0.02, glideSeconds = 0.03;
constexpr float redesignAboveDb = 1.0e-4f;

// Both tests are needed, as a ramp that is fading out already has a target of zero but can still
// be heard.
bool restsAtZero (const juce::SmoothedValue<float>& ramp) noexcept
{
    return ! ramp.isSmoothing() && ramp.getTargetValue() <= 0.0f;
}

/** Keeps a filter running exactly while it is needed, and answers whether it is. */
template <typename Design>
bool runWhile (bool isNeeded, SmoothedBiquad& filter, Design design) noexcept
{
    // Designed afresh on each start, because beginChunk() updates only the filters that are
    // running.
    if (isNeeded && ! filter.isRunning())
        filter.start (design());
    else if (! isNeeded && filter.isRunning())
        filter.stop();

    return isNeeded;
}
} // namespace

void BandState::prepare (double newSampleRate, int numChannels) noexcept
{
    sampleRate = newSampleRate;
    isMono = numChannels < 2;
    // Has to precede the ramps' resets: it sets the targets of the fades, and a reset makes a ramp
    // jump to its target.
    commitTypeAndTarget();

    onRamp.reset (sampleRate, fadeSeconds);
    mixRamp.reset (sampleRate, fadeSeconds);
    soloRamp.reset (sampleRate, soloFadeSeconds);
    gainRamp.reset (sampleRate, glideSeconds);
    freqRamp.reset (sampleRate, glideSeconds);
    qRamp.reset (sampleRate, glideSeconds);

    // The dynamics step once per chunk, so this is their rate.
    dynamics.prepare (sampleRate / chunkSamples);
    reset();
}

void BandState::reset() noexcept
{
    stopFilters();
    dynamics.reset();
    chunkPos = 0;
}

void BandState::setSettings (const BandSettings& settings) noexcept
{
    requested = settings;
    dynamics.setSettings (settings.dynamics);

    freqRamp.setTargetValue (settings.freqHz);
    gainRamp.setTargetValue (settings.gainDb);
    qRamp.setTargetValue (settings.q);
    soloRamp.setTargetValue (settings.solo ? 1.0f : 0.0f);
    aimFades();
}

void BandState::aimFades() noexcept
{
    // During a switch both fades aim at zero. If the old type and target are requested again
    // before the fade ends, they turn back up and nothing is committed.
    onRamp.setTargetValue (requested.on && ! isSwitching() ? 1.0f : 0.0f);
    mixRamp.setTargetValue (isSwitching() ? 0.0f : 1.0f);
}

void BandState::commitTypeAndTarget() noexcept
{
    type = requested.type;
    target = requested.target;
    route = routeFor (target, isMono);
    stopFilters();
    aimFades();
}

void BandState::stopFilters() noexcept
{
    for (auto* filter : { &eqFilter, &detectorFilter, &soloFilter })
        filter->stop();
}

void BandState::process (std::span<BusFrame> frames) noexcept
{
    // A band that is off but has a switch pending must go on, since beginChunk() is what commits
    // it.
    if (restsAtZero (onRamp) && restsAtZero (soloRamp) && ! isSwitching())
    {
        stopFilters();
        return;
    }

    while (! frames.empty())
    {
        if (chunkPos == 0)
            beginChunk();

        // A run ends with its chunk: with 5 samples left in the chunk and 64 frames waiting, it
        // takes 5.
        const auto length = std::min (static_cast<int> (frames.size()), chunkSamples - chunkPos);
        const auto run = frames.first (length);

        // The detector comes before the equaliser, so it hears the chain without this band's own
        // change and the reduction does not feed back into it.
        if (runWhile (isDetecting(), detectorFilter, [this] { return designRegion(); }))
            detect (run);

        if (runWhile (! restsAtZero (onRamp), eqFilter, [this] { return designEqualiser(); }))
            equalise (run);

        // addSolo() advances mixRamp itself. Without a solo the ramp is skipped by the same
        // length, as a switch waits for it to reach zero.
        if (runWhile (! restsAtZero (soloRamp), soloFilter, [this] { return designRegion(); }))
            addSolo (run);
        else
            mixRamp.skip (length);

        chunkPos = (chunkPos + length) % chunkSamples;
        frames = frames.subspan (length);
    }
}

void BandState::beginChunk() noexcept
{
    if (isSwitching() && restsAtZero (onRamp) && restsAtZero (mixRamp))
        commitTypeAndTarget();

    // Acts on the peaks of the chunk just finished, so the reduction follows the signal one chunk
    // late.
    dynamics.step (isDetecting());

    // Read before the skips, which may finish a glide whose last stretch still needs a new design.
    const auto regionMoves = freqRamp.isSmoothing() || qRamp.isSmoothing();
    freqRamp.skip (chunkSamples);
    qRamp.skip (chunkSamples);
    gainRamp.skip (chunkSamples);

    for (auto* filter : { &eqFilter, &detectorFilter, &soloFilter })
        filter->settle();

    // The gain is compared with that of the last design, not of the last chunk, so a slow drift
    // adds up until it counts.
    if (eqFilter.isRunning() && (regionMoves || std::abs (effectiveGainDb() - lastDesignGainDb) > redesignAboveDb))
        eqFilter.glideTo (designEqualiser());

    // Regions have no gain, so only frequency and Q can change them.
    if (regionMoves)
        for (auto* filter : { &detectorFilter, &soloFilter })
            if (filter->isRunning())
                filter->glideTo (designRegion());
}

tsq::BiquadCoeffs BandState::designEqualiser() noexcept
{
    lastDesignGainDb = effectiveGainDb();
    return EqDesign::designBand (type, sampleRate, freqRamp.getCurrentValue(), qRamp.getCurrentValue(),
                                 lastDesignGainDb);
}

tsq::BiquadCoeffs BandState::designRegion() const noexcept
{
    return EqDesign::makeRegion (type, sampleRate, freqRamp.getCurrentValue(), qRamp.getCurrentValue());
}

void BandState::detect (std::span<BusFrame> run) noexcept
{
    auto peak = 0.0;

    detectorFilter.process (run,
                            [&] (const BusFrame& frame, auto filter)
                            {
                                const auto region = filter (route.part (frame.chain));
                                // The louder side drives the dynamics, which lower both alike.
                                peak = std::max (peak, std::max (std::abs (region.left), std::abs (region.right)));
                            });

    dynamics.notePeak (peak);
}

void BandState::equalise (std::span<BusFrame> run) noexcept
{
    if (target == BandTarget::Stereo && ! onRamp.isSmoothing()) // Most bands, most of the time.
    {
        eqFilter.process (run, [] (BusFrame& frame, auto filter) { frame.chain = filter (frame.chain); });
        return;
    }

    // Adds only the filter's change to the routed part, scaled by the fade. At 0.25, a quarter of
    // the change is heard and the rest of the chain stays as it was.
    eqFilter.process (run,
                      [this] (BusFrame& frame, auto filter)
                      {
                          const auto part = route.part (frame.chain);
                          frame.chain = frame.chain + (filter (part) - part) * onRamp.getNextValue();
                      });
}

void BandState::addSolo (std::span<BusFrame> run) noexcept
{
    soloFilter.process (run,
                        [this] (BusFrame& frame, auto filter)
                        {
                            const double level = soloRamp.getNextValue();
                            const auto region = filter (route.audition (frame.input));
                            frame.solo = frame.solo + region * (level * mixRamp.getNextValue());
                            // Takes the highest level among the soloed bands. mixRamp is left out,
                            // so a switch fades the solo signal without lowering this level.
                            frame.soloLevel = std::max (frame.soloLevel, level);
                        });
}
} // namespace eq
