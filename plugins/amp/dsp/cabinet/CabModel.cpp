/*
 * Computes a cabinet's impulse response from a small table of shapes. For one shape, microphone
 * and distance, the spectrum is sampled and turned into minimum-phase taps, the direct sound;
 * delayed, duller copies are added to it, the end is faded out, and the whole is scaled to a
 * common loudness. Everything happens at a fixed 48 kHz, and the rate is returned with the taps.
 * No state is kept between calls apart from the constant table.
 */
#include "plugins/amp/dsp/cabinet/CabModel.h"

#include "plugins/amp/dsp/cabinet/CabSpectrum.h"
#include "plugins/amp/dsp/cabinet/MinimumPhase.h"
#include "shared/dsp/Numeric.h"
#include "shared/dsp/OnePole.h"

namespace amp
{
namespace
{
constexpr double synthesisRate = 48000.0;
// 4096 taps last 85 ms at this rate, and the fade takes up the last 21 ms.
constexpr int numTaps = 4096, numFadedTaps = 1024;

/** A delayed and duller copy, from a neighbouring speaker or from the floor. Both grow with the distance. */
struct Reflection
{
    int minSpeakers;
    double closeMs, addedMs;
    float closeLevel, addedLevel;
    double cornerHz;
};

constexpr Reflection reflections[] {
    { 2, 0.42, 0.1, 0.1f, 0.16f, 3200.0 },
    { 2, 0.71, 0.12, 0.05f, 0.12f, 2200.0 },
    { 5, 1.35, 0.0, 0.06f, 0.08f, 1500.0 },
    { 1, 1.2, 2.6, 0.02f, 0.2f, 2600.0 }, // The floor.
};

/** Where an instrument's energy lies. Frequencies above the corner count less. */
struct LoudnessBand
{
    double startHz, endHz, cornerHz;
};

constexpr LoudnessBand guitarBand { 85.0, 6000.0, 2500.0 }, bassBand { 45.0, 3500.0, 400.0 };

std::vector<float> directSound (const CabSpectrum& spectrum)
{
    constexpr double lowestHz = 4.0; // Stands for 0 Hz, which has no place on a scale of octaves.
    std::vector<float> logMagnitudes (numTaps + 1);

    for (int bin = 0; bin <= numTaps; ++bin)
    {
        // Bins are 48000 / 8192 = 5.86 Hz apart and run from 0 to 24000 Hz inclusive, hence the
        // one extra element. Only bin 0 falls below the lowest frequency and is raised to it.
        const auto hz = std::max (lowestHz, bin * synthesisRate / (2 * numTaps));
        // Turns decibels into natural logarithms of the magnitude: 20 dB, a factor of 10, becomes
        // 2.303.
        logMagnitudes[bin] = static_cast<float> (spectrum.levelDb (hz)) * tsq::nepersPerDb;
    }

    return minimumPhaseTaps (logMagnitudes);
}

void addReflection (std::vector<float>& taps, const std::vector<float>& direct, const Reflection& reflection,
                    float distance)
{
    // For the first reflection at a distance of 0.5, 0.42 + 0.05 = 0.47 ms is 22.56 samples: 22
    // whole ones, and a fraction of 0.56 for the interpolation below. Its level is then 0.1 + 0.08
    // = 0.18.
    const auto delaySamples = (reflection.closeMs + reflection.addedMs * distance) * 0.001 * synthesisRate;
    const auto whole = static_cast<int> (delaySamples);
    const auto fraction = static_cast<float> (delaySamples - whole);
    const auto level = reflection.closeLevel + reflection.addedLevel * distance;

    tsq::OnePole tone;
    tone.setCornerHz (reflection.cornerHz, synthesisRate);

    // Whatever part of the copy would land beyond the last tap is dropped, so the length stays the
    // same.
    for (int n = 0; whole + n < numTaps; ++n)
    {
        // Has to be read before lowPass() moves the state on. It stands for the sample before, so
        // a fraction of 0.56 blends 0.44 of the new value with 0.56 of this one, which delays the
        // copy by part of a sample.
        const auto previous = tone.state;
        taps[whole + n] += std::lerp (tone.lowPass (direct[n]), previous, fraction) * level;
    }
}

void fadeOut (std::vector<float>& taps)
{
    // Half a cosine: the factor is 1 at the first faded tap, 0.5 at the 512th step and almost 0 at
    // the last, so the cut at the end makes no click.
    for (int n = 0; n < numFadedTaps; ++n)
        taps[numTaps - numFadedTaps + n] *=
            0.5f * (1.0f + std::cos (std::numbers::pi_v<float> * static_cast<float> (n) / numFadedTaps));
}
} // namespace

// The table is built on the first call and lives as long as the program, so the reference may be
// kept. Each shape's points rise in frequency and end at 24000, half the synthesis rate and the
// highest frequency that directSound() asks for.
const std::array<CabModel::Shape, CabModel::numShapes>& CabModel::shapes()
{
    // clang-format off
    static const std::array<Shape, numShapes> s { {
        // 1x12 Open
        { .points = { { 20, -44 }, { 50, -22 }, { 80, -8 }, { 115, 1 }, { 200, 1 }, { 400, -2 }, { 800, -2 },
                      { 1500, 0 }, { 2400, 4 }, { 3500, 5 }, { 4500, 3 }, { 5500, -3 }, { 6500, -11 }, { 8000, -20 },
                      { 12000, -32 }, { 24000, -55 } },
          .speakers = 1, .bass = false, .seed = 11, .resonance = 2.2 },
        // 2x12 Chime
        { .points = { { 20, -44 }, { 50, -19 }, { 80, -5 }, { 110, 2 }, { 200, 1 }, { 400, -3 }, { 800, -2 },
                      { 1500, 1 }, { 2600, 4 }, { 3800, 5 }, { 4800, 2 }, { 5600, -5 }, { 6800, -14 }, { 8500, -24 },
                      { 12000, -35 }, { 24000, -58 } },
          .speakers = 2, .bass = false, .seed = 23, .resonance = 2.4 },
        // 4x12 Closed
        { .points = { { 20, -40 }, { 45, -18 }, { 70, -4 }, { 105, 3 }, { 150, 2 }, { 240, 0 }, { 420, -4 },
                      { 650, -3 }, { 1000, -1 }, { 1600, 2 }, { 2300, 4 }, { 3000, 5 }, { 3900, 3 }, { 4600, 0 },
                      { 5300, -7 }, { 6300, -16 }, { 8000, -25 }, { 11000, -36 }, { 24000, -60 } },
          .speakers = 4, .bass = false, .seed = 37, .resonance = 2.4 },
        // 1x15 Bass
        { .points = { { 15, -34 }, { 30, -11 }, { 45, -1 }, { 70, 3 }, { 120, 2 }, { 250, 0 }, { 600, -2 },
                      { 1200, -1 }, { 2000, 0 }, { 2800, -4 }, { 3800, -12 }, { 5500, -22 }, { 9000, -34 },
                      { 24000, -58 } },
          .speakers = 1, .bass = true, .seed = 41, .resonance = 1.8 },
        // 4x10 Bass + Horn
        { .points = { { 15, -36 }, { 32, -12 }, { 50, -2 }, { 75, 2 }, { 120, 1 }, { 250, -1 }, { 600, -2 },
                      { 1300, 1 }, { 2400, 3 }, { 3500, 2 }, { 5000, -2 }, { 7500, -6 }, { 11000, -10 },
                      { 15000, -16 }, { 24000, -40 } },
          .speakers = 4, .bass = true, .seed = 53, .resonance = 1.8 },
        // 8x10 Bass
        { .points = { { 15, -34 }, { 35, -11 }, { 55, 1 }, { 80, 3 }, { 140, 1 }, { 300, -1 }, { 500, -2 },
                      { 900, 0 }, { 1700, 3 }, { 2600, 3 }, { 3500, 0 }, { 4500, -8 }, { 6000, -17 }, { 10000, -30 },
                      { 24000, -56 } },
          .speakers = 8, .bass = true, .seed = 67, .resonance = 2.0 },
    } };
    // clang-format on

    return s;
}

CabResponse CabModel::synthesise (const Shape& shape, float mic, float distance)
{
    const auto direct = directSound (CabSpectrum (shape, mic, distance));
    // The response starts as a copy of the direct sound. Reflections are taken from `direct`, not
    // from the growing sum, so none of them is reflected again.
    CabResponse response { direct, synthesisRate };

    // A single speaker gets only the floor, two or four speakers also get the first two copies,
    // and the shape with eight gets all four.
    for (const auto& reflection : reflections)
        if (shape.speakers >= reflection.minSpeakers)
            addReflection (response.taps, direct, reflection, distance);

    // The fade follows the reflections, as they reach into the last taps too, and comes before the
    // loudness is measured, so that the measurement is of the final response.
    fadeOut (response.taps);
    normalise (response, shape.bass);
    return response;
}

// Scales the taps so that their weighted mean power over the instrument's band is 1. Shapes,
// microphones and distances can then be switched without a large jump in loudness.
void CabModel::normalise (CabResponse& response, bool bass)
{
    constexpr double stepRatio = 1.06; // About a semitone.
    constexpr double silentPower = 1.0e-20;

    const auto& band = bass ? bassBand : guitarBand;
    double totalPower = 0.0, totalWeight = 0.0;

    // Steps by a ratio give every octave about twelve points, so the many hertz of the upper
    // octaves do not outvote the lower ones.
    for (auto hz = band.startHz; hz < band.endHz; hz *= stepRatio)
    {
        // Close to 1 far below the corner and one half at it.
        const auto weight = 1.0 / (hz / band.cornerHz + 1.0);
        totalPower += response.powerAt (hz) * weight;
        totalWeight += weight;
    }

    // A response with practically no power is left as it is, since the division below would give a
    // huge or infinite gain.
    if (totalPower <= silentPower)
        return;

    // Power grows with the square of the gain, hence the root: a mean power of 4 gives a gain of
    // 0.5.
    const auto gain = static_cast<float> (std::sqrt (totalWeight / totalPower));

    for (auto& tap : response.taps)
        tap *= gain;
}
} // namespace amp
