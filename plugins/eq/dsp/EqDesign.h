#pragma once

#include "plugins/eq/dsp/BandSettings.h"
#include "shared/dsp/Biquad.h"

/** Biquads that keep their analogue shape up to half the rate, where a bilinear design would cramp it. The poles come
    from impulse invariance; the zeros match the prototype's magnitude at DC, at the band's frequency and at half the
    rate (Martin Vicanek, "Matched Second Order Digital Filters", 2016). */
namespace EqDesign
{
/** The matched design as it comes. The pass filters ignore the gain. */
tsq::BiquadCoeffs design (EQBandType type, double sampleRate, float freqHz, float q, float gainDb) noexcept;

/** The filter that a band plays and the graph draws. Of a boost and the cut that mirrors it, the one with the lower or
    sharper poles matches better, so the other is made as its inverse. */
tsq::BiquadCoeffs designBand (EQBandType type, double sampleRate, float freqHz, float q, float gainDb) noexcept;

/** Isolates the frequencies that a band acts on, for its detector and for solo. */
tsq::BiquadCoeffs makeRegion (EQBandType type, double sampleRate, float freqHz, float q) noexcept;
} // namespace EqDesign
