#include "plugins/comp/dsp/GainComputer.h"

#include "shared/dsp/OnePole.h"
#include "shared/dsp/SoftKnee.h"

namespace comp
{
namespace
{
constexpr double glideSeconds = 0.03;
constexpr double lowestThresholdDb = -40.0;

// The automatic release lets go of a peak's upper part quickly, and of the rest the slower the denser the music is.
constexpr double fastStageShare = 0.5, fastStageTimeScale = 0.35;
constexpr double sparseTimeScale = 0.7, denseTimeScale = 2.5;
constexpr double fullDensityDb = -10.0, densityRiseMs = 800.0, densityFallMs = 2500.0;
} // namespace

void GainComputer::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    compressionPercent.reset (sampleRate, glideSeconds);
    reset();
}

void GainComputer::reset() noexcept { envelopeDb = attackPeakDb = density = 0.0; }

void GainComputer::setSettings (const Settings& newSettings) noexcept
{
    settings = newSettings;
    compressionPercent.setTargetValue (settings.compressionPercent);
}

GainComputer::Weights GainComputer::weightsNow() const noexcept
{
    const auto& style = settings.style;
    const auto weightFor = [this] (double ms) { return tsq::onePoleWeightForMs (ms, sampleRate); };

    // A feedback loop closes in faster than its own time constant, by the ratio.
    const auto attackMs = style.attackMs (settings.attackPercent) * (style.feedback ? style.ratio : 1.0f);
    const auto releaseMs = style.releaseMs (settings.releasePercent);

    return { .attack = weightFor (attackMs),
             .release = weightFor (releaseMs),
             .fastRelease = weightFor (fastStageTimeScale * releaseMs),
             .densityRise = weightFor (densityRiseMs),
             .densityFall = weightFor (densityFallMs) };
}

double GainComputer::releaseWeight (const Weights& weights) const noexcept
{
    if (! settings.autoRelease && ! settings.style.forceAutoRelease)
        return weights.release;

    if (envelopeDb < fastStageShare * attackPeakDb)
        return weights.fastRelease;

    return weights.release / juce::jmap (density, sparseTimeScale, denseTimeScale);
}

void GainComputer::follow (double targetDb, const Weights& weights) noexcept
{
    if (targetDb < envelopeDb)
        attackPeakDb = envelopeDb += (targetDb - envelopeDb) * weights.attack;
    else
        envelopeDb += (targetDb - envelopeDb) * releaseWeight (weights);

    const auto densityNow = std::min (envelopeDb * (1.0 / fullDensityDb), 1.0);
    density += (densityNow - density) * (densityNow > density ? weights.densityRise : weights.densityFall);
}

void GainComputer::process (std::span<float> decibels) noexcept
{
    const auto weights = weightsNow();
    const auto feedback = settings.style.feedback;
    const double ratio = settings.style.ratio, kneeDb = settings.style.kneeDb;

    // Measured after the reduction, the excess is smaller by the ratio; so both forms settle on the same curve.
    const auto slope = feedback ? 1.0 - ratio : 1.0 / ratio - 1.0;

    for (auto& db : decibels)
    {
        // With no compression the knee begins at full scale.
        const auto thresholdDb = juce::jmap (0.01 * compressionPercent.getNextValue(), kneeDb / 2.0, lowestThresholdDb);
        const auto overDb = db - thresholdDb;

        follow (slope * tsq::softKneeDb (feedback ? overDb + envelopeDb : overDb, kneeDb), weights);
        db = static_cast<float> (envelopeDb);
    }
}
} // namespace comp
