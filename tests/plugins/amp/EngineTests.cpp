/*
 * Runs the amp engine on its own, one channel at the oversampled rate, and checks its knobs,
 * loudness, distortion, model changes and independence from block size and sample rate. The
 * fixture prepares one engine; play sends a signal through it in blocks, and gainDb turns such a
 * run into the level change of a single frequency. The engine keeps its state between plays, so
 * tests that need a fresh start reset it first, while the model-change test relies on that state
 * carrying over.
 */
#include "plugins/amp/dsp/engine/Engine.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

#include <limits>

namespace amp
{
namespace
{
using namespace test;

// Half the usual rate, for the tests' speed.
constexpr int factor = 4;
// The engine takes audio that is already oversampled, so signals are made, timed and measured at
// this rate, not at defaultRate.
constexpr double rate = defaultRate * factor;

constexpr Model allModels[] { Model::guitarClean, Model::guitarCrunch, Model::guitarLead,
                              Model::bassClean,   Model::bassTube,     Model::bassGrind };

constexpr Controls everythingOn { .gateDb = -50.0f,
                                  .compOn = true,
                                  .pedalType = PedalType::bender,
                                  .geqOn = true,
                                  .geqDb = { 6.0f, -3.0f, 0.0f, 4.0f, -9.0f, 2.0f, 5.0f },
                                  .tightHz = 80.0f,
                                  .pedalOn = 1.0f,
                                  .cleanLows = 0.6f };

Audio tone (double hz, double peakDb, double seconds) { return sine (hz, peakDb, samplesIn (seconds, rate), rate, 1); }
Audio playing (double seconds) { return channelOf (music (samplesIn (seconds, rate), rate), 0); }

class KyrrelEngine : public testing::Test
{
protected:
    KyrrelEngine() { engine.prepare (defaultRate, factor); }

    // Works on its own copy of the audio, so a caller can play the same input again. The last
    // block is cut to what remains: 1,000 samples go in as 512 and 488. Nothing is reset here, so
    // consecutive calls reach the engine as one continuous signal.
    Audio play (Audio audio, Model model, const Controls& controls, int blockSize = 512)
    {
        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
            engine.process (audio.getWritePointer (0, start), std::min (blockSize, audio.getNumSamples() - start),
                            model, controls);

        return audio;
    }

    double gainDb (Model model, const Controls& controls, double hz, double peakDb = -70.0)
    {
        // Without this, the previous run would still sound in the filters. The tone plays for 0.25
        // s, but only the last 0.1 s is measured, once its start has settled.
        engine.reset();
        return toneDb (lastOf (play (tone (hz, peakDb, 0.25), model, controls), samplesIn (0.1, rate)), hz, rate)
               - peakDb;
    }

    // Declared before the engine, so denormals are flushed from the engine's construction until
    // after its destruction.
    juce::ScopedNoDenormals noDenormals;
    Engine engine;
};

TEST_F (KyrrelEngine, EachToneKnobCoversItsRange)
{
    // The last two rows subtract what the loudness compensation takes back: of the gain knob's
    // 30.46 dB, 10.76 dB remain to be seen, and of the master's 40 dB, 11.2 dB.
    constexpr struct
    {
        const char* name;
        Model model;
        float Controls::*knob;
        float from, to;
        double hz, changeDb;
    } cases[] {
        { "tight, at its corner", Model::guitarLead, &Controls::tightHz, 20.0f, 300.0f, 300.0, -3.0 },
        { "presence, half at its corner", Model::guitarCrunch, &Controls::presence, 0.0f, 1.0f, 2900.0, 6.0 },
        { "presence for basses", Model::bassTube, &Controls::presence, 0.0f, 1.0f, 3800.0, 6.0 },
        { "depth", Model::guitarClean, &Controls::depth, 0.0f, 1.0f, 98.0, 10.0 },
        { "depth for basses", Model::bassClean, &Controls::depth, 0.0f, 1.0f, 62.0, 10.0 },
        { "bass, half at its corner", Model::bassClean, &Controls::bass, 0.0f, 1.0f, 90.0, 12.0 },
        { "mid", Model::bassTube, &Controls::mid, 0.0f, 1.0f, 480.0, 28.0 },
        { "Bass Grind's mid", Model::bassGrind, &Controls::mid, 0.0f, 1.0f, 750.0, 28.0 },
        { "treble, half at its corner", Model::bassTube, &Controls::treble, 0.0f, 1.0f, 2600.0, 14.0 },
        { "gain, less its compensation", Model::guitarClean, &Controls::gain, 0.0f, 1.0f, 500.0, 30.46 - 19.7 },
        { "master, less its compensation", Model::guitarLead, &Controls::master, 0.0f, 1.0f, 500.0, 40.0 - 28.8 },
    };

    for (const auto& c : cases)
    {
        // New controls for each row, so that one knob moves at a time. Sag is at zero and the tone
        // at -100 dB, to keep level-dependent effects out of the difference.
        Controls controls { .sag = 0.0f };
        controls.*c.knob = c.from;
        const auto beforeDb = gainDb (c.model, controls, c.hz, -100.0);
        controls.*c.knob = c.to;
        EXPECT_NEAR (gainDb (c.model, controls, c.hz, -100.0) - beforeDb, c.changeDb, 0.1) << c.name;
    }
}

TEST_F (KyrrelEngine, TheLoudnessIsCompensatedForGainAndMaster)
{
    const auto input = tone (330.0, -22.0, 0.1);

    for (const auto model : allModels)
    {
        const auto loudnessDb = [&] (float gain, float master)
        {
            engine.reset();
            return rmsDb (play (input, model, { .gain = gain, .master = master }));
        };

        // The table cannot suit every signal, but uncompensated the master knob alone spans 40 dB.
        const auto middleDb = loudnessDb (0.5f, 0.5f);

        for (const auto gain : { 0.0f, 1.0f })
            for (const auto master : { 0.0f, 1.0f })
                EXPECT_NEAR (loudnessDb (gain, master), middleDb, 9.0)
                    << static_cast<int> (model) << " at " << gain << " and " << master;
    }

    // At the top of both ranges the level is a single table entry. At gain 0.125 and master 0.25
    // it is the mean of four entries, 66.5 / 4 = 16.625 dB, which checks the interpolation in both
    // directions.
    EXPECT_NEAR (Engine::level (Model::bassGrind, 1.0f, 1.0f), -13.1f, 0.001f);
    EXPECT_NEAR (Engine::level (Model::guitarClean, 0.125f, 0.25f), (29.4 + 9.4 + 23.8 + 3.9) / 4.0, 0.001);
}

TEST_F (KyrrelEngine, DistortionRisesFromCleanToLead)
{
    const auto harmonicsDb = [&] (Model model)
    {
        engine.reset();
        const auto out = lastOf (play (tone (500.0, -36.0, 0.2), model, {}), samplesIn (0.05, rate));
        return std::max (toneDb (out, 1000.0, rate), toneDb (out, 1500.0, rate)) - toneDb (out, 500.0, rate);
    };

    for (const auto model : { Model::guitarClean, Model::bassClean })
        EXPECT_LT (harmonicsDb (model), -40.0);

    EXPECT_GT (harmonicsDb (Model::guitarCrunch), harmonicsDb (Model::guitarClean) + 10.0);
    EXPECT_GT (harmonicsDb (Model::guitarLead), harmonicsDb (Model::guitarCrunch));
    EXPECT_GT (harmonicsDb (Model::bassGrind), harmonicsDb (Model::bassTube) + 10.0);
}

TEST_F (KyrrelEngine, CleanLowsGoAroundABassAmpButThroughTheEqualiser)
{
    constexpr double hz = 60.0, splitLossDb = 0.06;
    Controls controls { .geqDb = { 6.0f }, .cleanLows = 1.0f };
    // For a quiet tone the clean path's gain is 2.6 / 0.55, about 13.49 dB, less the split's loss.
    // At full scale the divisor grows to 2.4 x 0.85 + 0.55 = 2.59, so the gain falls to about 0
    // dB.
    const auto quietDb = toDb (2.6 / 0.55) - splitLossDb;

    EXPECT_NEAR (gainDb (Model::bassClean, controls, hz), quietDb, 0.1);
    EXPECT_NEAR (gainDb (Model::bassClean, controls, hz, 0.0), toDb (2.6 / (2.4 * 0.85 + 0.55)), 0.5);
    EXPECT_EQ (gainDb (Model::guitarClean, controls, hz), gainDb (Model::guitarClean, {}, hz));

    controls.geqOn = true;
    EXPECT_NEAR (gainDb (Model::bassClean, controls, hz), quietDb + 6.0, 0.1);
}

TEST_F (KyrrelEngine, AModelChangeDipsToSilenceWithoutAClickAndLandsOnTheLastOneAskedFor)
{
    constexpr Controls controls { .cleanLows = 0.5f };
    const auto fadeSamples = samplesIn (0.01, rate);
    // These 0.4 s and the 0.005 s below hold 80 periods and 1 period of 200 Hz, so the pieces join
    // in phase and the input adds no step of its own.
    const auto input = tone (200.0, -20.0, 0.4);
    const auto wanted = play (input, Model::guitarClean, controls);

    engine.reset();
    const auto before = play (input, Model::bassTube, controls);
    // The next request comes 5 ms into a 10 ms fade. The dip must still fall 10 ms after the first
    // request, with the last model rising out of it.
    const auto halfWay = play (tone (200.0, -20.0, 0.005), Model::guitarLead, controls);
    const auto change = join (halfWay, play (input, Model::guitarClean, controls));

    EXPECT_LT (peakOf (slice (change, fadeSamples - 5, 10)), 0.005 * peakOf (before));
    EXPECT_LT (largestStep (join (lastOf (before, 1), change)),
               1.5 * std::max (largestStep (before), largestStep (wanted)));
    EXPECT_LT (rmsDb (difference (lastOf (change, 2000), lastOf (wanted, 2000))), rmsDb (wanted) - 50.0);
}

TEST_F (KyrrelEngine, NeitherTheBlockSizeNorWhatCameBeforeAResetCanBeHeard)
{
    const auto input = playing (0.15);

    for (const auto model : { Model::guitarLead, Model::bassGrind })
    {
        const auto render = [&] (int blockSize)
        {
            engine.reset();
            const auto first = play (input, model, everythingOn, blockSize);
            const auto second = play (input, Model::bassTube, { .pedalType = PedalType::rodent }, blockSize);
            return join (join (first, second), play (input, model, everythingOn, blockSize));
        };

        const auto reference = render (4096);

        for (const auto blockSize : { 2, 37 })
        {
            // Poisons the engine's state; the output is discarded. NaN would stay in a recursive
            // filter for good, so the render that follows depends on its reset.
            play (constant (std::numeric_limits<float>::quiet_NaN(), 1000, 1), model, everythingOn);
            EXPECT_LT (peakOf (difference (render (blockSize), reference)), 1.0e-6) << blockSize;
        }
    }
}

TEST_F (KyrrelEngine, SoundsTheSameAfterPreparingForAnotherRate)
{
    for (const auto model : allModels)
    {
        const auto harmonicsDb = [&] (double hostRate, int oversampling)
        {
            const auto engineRate = hostRate * oversampling;
            engine.prepare (hostRate, oversampling);
            const auto input = sine (220.0, -24.0, samplesIn (0.12, engineRate), engineRate, 1);
            const auto out = lastOf (play (input, model, everythingOn), samplesIn (0.05, engineRate));
            return std::pair { toneDb (out, 220.0, engineRate), toneDb (out, 660.0, engineRate) };
        };

        const auto low = harmonicsDb (32000.0, 8), high = harmonicsDb (192000.0, 2);
        EXPECT_NEAR (low.first, high.first, 0.1) << static_cast<int> (model);
        EXPECT_NEAR (low.second, high.second, 0.2) << static_cast<int> (model);
    }
}
} // namespace
} // namespace amp
