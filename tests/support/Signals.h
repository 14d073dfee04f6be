#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Signals to play and meters to read. All signals are stereo unless asked otherwise, and all noise is seeded. */
namespace test
{
using Audio = juce::AudioBuffer<float>;

inline constexpr double defaultRate = 48000.0;

inline int samplesIn (double seconds, double rate = defaultRate) { return juce::roundToInt (seconds * rate); }
inline double fromDb (double db) { return std::pow (10.0, db / 20.0); }
inline double toDb (double gain) { return 20.0 * std::log10 (std::max (gain, 1.0e-15)); }

Audio constant (float value, int numSamples, int numChannels = 2);
Audio silence (int numSamples, int numChannels = 2);
Audio impulse (int numSamples, float height = 1.0f, int numChannels = 2);
Audio sine (double hz, double peakDb, int numSamples, double rate = defaultRate, int numChannels = 2);

/** White, and different in each channel. */
Audio noise (double rmsDb, int numSamples, int seed = 1, int numChannels = 2);

/** Plucked notes over a kick and a hi-hat: has the dynamics and the spectrum to make displays move. */
Audio music (int numSamples, double rate = defaultRate);

Audio join (const Audio& first, const Audio& second);
Audio slice (const Audio& audio, int start, int numSamples);
Audio lastOf (const Audio& audio, int numSamples);
Audio channelOf (const Audio& audio, int channel);
Audio delayed (const Audio& audio, int delaySamples);
Audio difference (const Audio& a, const Audio& b);

// Over all channels. A NaN anywhere makes the reading NaN, and so fails any comparison.
double peakOf (const Audio& audio);
double peakDb (const Audio& audio);
double rmsDb (const Audio& audio);

/** The largest step from one sample to the next: a click shows here. */
double largestStep (const Audio& audio);

bool isFinite (const Audio& audio);

/** The peak level of the steady sine of this frequency in one channel, through a Blackman-Harris window.
    Wants at least five periods, and other tones five bins away. */
double toneDb (const Audio& audio, double hz, double rate = defaultRate, int channel = 0);

/** The gain at one frequency of the filter that has this impulse response. */
double responseDb (const Audio& impulseResponse, double hz, double rate = defaultRate, int channel = 0);
} // namespace test
