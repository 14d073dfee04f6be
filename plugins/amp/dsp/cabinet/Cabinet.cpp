/*
 * Keeps the convolver supplied with the response that the selection asks for, and crossfades its
 * output with the direct signal. Builds happen in update, under the lock, and are skipped while
 * the key stays the same. The process method doesn't take that lock: it learns from an atomic flag
 * whether a user response exists. Storing a user response builds nothing by itself, so an update
 * must follow for it to be heard.
 */
#include "plugins/amp/dsp/cabinet/Cabinet.h"

#include "plugins/amp/dsp/cabinet/CabModel.h"

namespace amp
{
namespace
{
constexpr double mixRampSeconds = 0.02;
constexpr float directGain = 0.6f; // Without a speaker's roll-off, the amplifier seems louder.
} // namespace

void Cabinet::prepare (double sampleRate, int maxBlock, const CabSelection& selection)
{
    {
        // The new convolution holds no response, so whichever is wanted next must be built, even the last one again.
        const juce::ScopedLock held (cabLock);
        cabKey = {};

        // Without a cabinet, this stands in until one arrives. It sounds like the direct signal.
        convolver.offer ({ .taps = { directGain }, .rate = sampleRate });
        update (selection);
    }

    convolver.prepare (sampleRate);
    // Bounds the block: process writes numSamples values here, so it must not be given more than
    // maxBlock.
    diBuffer.resize (static_cast<size_t> (maxBlock));
    cabMix.reset (sampleRate, mixRampSeconds);
    // Must follow update, which sets the flag that shareFor reads. The mix starts at its target,
    // without a ramp.
    cabMix.setCurrentAndTargetValue (shareFor (selection));
}

void Cabinet::update (const CabSelection& selection)
{
    const juce::ScopedLock held (cabLock);
    // Set before the early return, so that the mix follows even when nothing is built.
    noIrName = ! userIR.exists();

    const auto key = keyFor (selection, userIR);

    // Choosing no cabinet keeps the last response and its key, so the fade-out still has a cabinet
    // to play and going back to the same one needs no build.
    if (key.cab == noCab || key == cabKey)
        return;

    const auto response = makeCab (key, userIR);
    convolver.offer (response);
    cabKey = key;

    // The exchange stores the new curve and compares the old one with it.
    if (const auto fresh = curveOf (response); std::exchange (curve, fresh) != fresh)
        ++curveGeneration;
}

void Cabinet::process (float* samples, int numSamples, const CabSelection& selection, bool isOffline)
{
    // Has to come first, since the convolver overwrites the samples in place.
    juce::FloatVectorOperations::multiply (diBuffer.data(), samples, directGain, numSamples);

    if (isOffline)
        convolver.processOffline (samples, numSamples);
    else
        convolver.process (samples, numSamples);

    cabMix.setTargetValue (shareFor (selection));

    for (int i = 0; i < numSamples; ++i)
        samples[i] = diBuffer[i] + (samples[i] - diBuffer[i]) * cabMix.getNextValue();
}

CabCurve Cabinet::getCurve() const
{
    const juce::ScopedLock held (cabLock);
    return curve;
}

void Cabinet::setUserIR (const UserIR& ir)
{
    const juce::ScopedLock held (cabLock);

    // The response is replaced in any case, but the generation rises only if the name, path or id
    // differs.
    if (std::exchange (userIR, ir).label() != ir.label())
    {
        userIRExists = ir.exists();
        ++userIRGeneration;
    }
}

UserIR::Label Cabinet::getUserIRLabel() const
{
    const juce::ScopedLock held (cabLock);
    return userIR.label();
}

Cabinet::Key Cabinet::keyFor (const CabSelection& selection, const UserIR& userIR)
{
    const auto cab = selection.activeCab (userIR.exists());

    // The microphone is left out for a user response, so its knobs cause no rebuild. The
    // instrument counts, because it decides the normalisation.
    if (cab == userCab)
        return { .cab = cab, .irId = userIR.id, .isForBass = isBass (selection.model) };

    return { .cab = cab, .micPercent = selection.micPercent, .distancePercent = selection.distancePercent };
}

CabResponse Cabinet::makeCab (const Key& key, const UserIR& userIR)
{
    // Here cab is a valid index into the shapes, as update has already returned for noCab.
    if (key.cab != userCab)
        return CabModel::synthesise (CabModel::shapes()[key.cab], static_cast<float> (key.micPercent) * 0.01f,
                                     static_cast<float> (key.distancePercent) * 0.01f);

    auto response = userIR.decode();
    CabModel::normalise (response, key.isForBass);
    return response;
}

float Cabinet::shareFor (const CabSelection& selection) const noexcept
{
    return selection.activeCab (! noIrName) == noCab ? 0.0f : 1.0f;
}
} // namespace amp
