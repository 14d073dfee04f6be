/*
 * Applies the drive and a downward-expanding gate as one gain for each sample. The detector's mean
 * level feeds an envelope, the envelope's distance below the threshold gives a target reduction,
 * and a second smoother turns that into the gate's movement. The envelope works on linear level
 * and the gate in decibels. Both carry over from block to block until reset().
 */
#include "plugins/strip/dsp/InputModule.h"

#include "plugins/strip/dsp/Detector.h"
#include "shared/dsp/Numeric.h"
#include "shared/dsp/OnePole.h"

namespace
{
constexpr double glideSeconds = 0.03;
constexpr double attackMs = 1.0; // Of the detector, and of the gate's opening.
constexpr double closeMs = 8.0;
constexpr float reductionPerDbBelow = 2.0f;
constexpr float negligibleDb = 1.0e-6f;
} // namespace

void InputModule::set (const Settings& settings) noexcept
{
    // Converted here, so the ramp glides in linear gain and needs no conversion for each sample.
    drive.setTargetValue (tsq::dbToGain (settings.driveDb));
    range.setTargetValue (settings.maxReductionDb);
    thresholdDb = settings.thresholdDb;
    releaseMs = settings.releaseMs;
}

void InputModule::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    attackWeight = tsq::onePoleWeightForMs (attackMs, sampleRate);
    closeWeight = tsq::onePoleWeightForMs (closeMs, sampleRate);

    active.reset (sampleRate, bypassSeconds);
    drive.reset (sampleRate, glideSeconds);
    range.reset (sampleRate, glideSeconds);
    reset();
}

void InputModule::reset() noexcept { envelope = gateState = 0.0; }

void InputModule::process (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>* sidechain) noexcept
{
    const strip::Detector detector (buffer, sidechain);
    const auto releaseWeight = tsq::onePoleWeightForMs (releaseMs, sampleRate);
    const auto thresholdGain = tsq::dbToGain (thresholdDb);

    const auto reductionDbFor = [&] (float level, float maxDb)
    {
        // Leaving at a maximum of 0 or less also keeps the bounds of the clamp below in order.
        if (level >= thresholdGain || maxDb <= 0.0f) // Spares an open gate the logarithm.
            return 0.0f;

        // With a threshold of -40 dB, a level of -50 asks for 20 dB of reduction; a maximum of 12
        // holds it to 12.
        return std::clamp (reductionPerDbBelow * (thresholdDb - tsq::gainToDb (level)), 0.0f, maxDb);
    };

    auto* const* channels = buffer.getArrayOfWritePointers();
    auto largestReductionDb = 0.0f, peak = 0.0f;

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        // Has to come before the gain is written: without a side chain the detector reads the very
        // samples that are changed in place.
        const double level = detector.meanAt (i);
        envelope += (level - envelope) * (level > envelope ? attackWeight : releaseWeight);

        const double targetDb = reductionDbFor (static_cast<float> (envelope), range.getNextValue());
        // The state is a reduction, so a falling target means the gate is opening and takes the
        // fast weight.
        gateState += (targetDb - gateState) * (targetDb < gateState ? attackWeight : closeWeight);

        const auto reductionDb = static_cast<float> (gateState);
        const auto gateGain = reductionDb > negligibleDb ? tsq::dbToGain (-reductionDb) : 1.0f;
        const auto activeShare = active.getNextValue();
        // Drive and gate fade together. A drive of 2 with a gate gain of 0.25 makes 0.5, which
        // half bypassed becomes 0.75.
        const auto gain = fadedGain (drive.getNextValue() * gateGain, activeShare);

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        {
            channels[channel][i] *= gain;
            peak = std::max (peak, std::abs (channels[channel][i]));
        }

        largestReductionDb = std::max (largestReductionDb, activeShare * reductionDb);
    }

    gateReductionDb = largestReductionDb;
    peakDb = tsq::gainToDb (peak);
}
