/*
 * Checks the modelled cabinets on two levels. The first tests call the model directly and hold its
 * responses against known figures; the later ones play whole amplifiers, mostly with a second rig
 * as the reference. A rebuilt response shows as a new curve generation. In real time it comes from
 * a loader beside the audio, so those tests wait with eventually(), whereas offline the change is
 * expected within the next block played.
 */
#include "plugins/amp/PluginProcessor.h"
#include "plugins/amp/dsp/cabinet/CabSpectrum.h"
#include "tests/main/RealTimeWatch.h"
#include "tests/support/Rig.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using namespace amp;
using namespace test;
using Amp = Rig<KyrrelAudioProcessor>;

constexpr float valueOf (CabChoice choice) { return static_cast<float> (choice); }

Audio audioOf (const CabResponse& response)
{
    Audio audio (1, static_cast<int> (response.taps.size()));
    audio.copyFrom (0, 0, response.taps.data(), audio.getNumSamples());
    return audio;
}

Audio cabinet (int shape, float mic = 0.3f, float distance = 0.15f)
{
    return audioOf (CabModel::synthesise (CabModel::shapes()[shape], mic, distance));
}

// Relative to the expected sound, so the limit of -80 dB allows a residue of one ten-thousandth of
// it, however loud the input is.
double errorDb (const Audio& audio, const Audio& expected)
{
    return rmsDb (difference (audio, expected)) - rmsDb (expected);
}

/** Plays the same to both, with the loader running, until they sound alike. */
bool comesToSoundLike (Amp& changed, Amp& reference)
{
    const auto input = noise (-24.0, 1024);
    // Both rigs play each block, so their inner states stay in step and the cabinet alone can keep
    // them apart.
    return eventually ([&] { return errorDb (changed.play (input), reference.play (input)) < -80.0; });
}

TEST (KyrrelCabModel, ResonancesAreTheSameInEveryRelease)
{
    // One count for each shape, in the order of CabModel::shapes().
    constexpr size_t counts[] { 25, 28, 29, 30, 29, 28 };

    for (int shape = 0; shape < CabModel::numShapes; ++shape)
        EXPECT_EQ (CabSpectrum::modesOf (CabModel::shapes()[shape]).size(), counts[shape]) << shape;

    const auto modes = CabSpectrum::modesOf (CabModel::shapes()[0]);
    EXPECT_NEAR (modes[0].q, 3.0069, 1.0e-4);
    EXPECT_NEAR (modes[0].gainDb, -1.6135, 1.0e-4);
    EXPECT_NEAR (modes[1].freq, 213.03, 0.01);
}

TEST (KyrrelCabModel, TheOpenBackHasItsKnownOnsetAndCurve)
{
    const auto response = CabModel::synthesise (CabModel::shapes()[0], 0.3f, 0.15f);
    ASSERT_EQ (response.taps.size(), 4096u);
    EXPECT_EQ (std::ranges::max_element (response.taps) - response.taps.begin(), 4); // Minimum phase.
    EXPECT_NEAR (response.taps[4], 0.26, 0.005);

    const auto curve = curveOf (response);
    // The peak is given as an index into the curve; curveHz() turns such an index into a
    // frequency.
    EXPECT_EQ (std::ranges::max_element (curve) - curve.begin(), 116);
    EXPECT_NEAR (curve[116], 6.3, 0.05);
    EXPECT_NEAR (curve.front(), -37.0, 0.5);
    EXPECT_NEAR (curve.back(), -50.0, 0.5);
}

TEST (KyrrelCabModel, EveryShapeFollowsItsOutlineAndIsEquallyLoud)
{
    for (int index = 0; index < CabModel::numShapes; ++index)
    {
        const auto& shape = CabModel::shapes()[index];
        const auto response = cabinet (index);

        for (const auto& [hz, db] : shape.points)
            if (hz >= 45.0 && hz <= 15000.0)
            {
                EXPECT_NEAR (responseDb (response, hz), db, 5.0) << "shape " << index << " at " << hz;
            }

        // The band to average over and the corner of its weighting, lower for the bass shapes.
        const auto [startHz, endHz, cornerHz] =
            shape.bass ? std::tuple (45.0, 3500.0, 400.0) : std::tuple (85.0, 6000.0, 2500.0);
        double power = 0.0, weight = 0.0;

        // Steps of 3 % are even on a logarithmic scale, so each octave counts alike before the
        // weighting. The weight is near 1 far below the corner and a half at it: 2500 / (2500 +
        // 2500).
        for (auto hz = startHz; hz < endHz; hz *= 1.03)
        {
            // Doubling the level in dB squares the gain: -6 dB becomes -12 dB, a power of about
            // 0.25.
            power += fromDb (2.0 * responseDb (response, hz)) * cornerHz / (hz + cornerHz);
            weight += cornerHz / (hz + cornerHz);
        }

        // A mean power of 1.0 is 0 dB, so a shape may stray by about 0.13 dB.
        EXPECT_NEAR (power / weight, 1.0, 0.03) << "shape " << index;
    }
}

TEST (KyrrelCabModel, TheEdgeIsDarkerAndDistanceBringsTheFloor)
{
    // The difference between two frequencies, so the overall level of a response drops out.
    const auto tiltDb = [] (const Audio& response)
    { return responseDb (response, 12000.0) - responseDb (response, 20.0); };

    // 11 dB less treble and 1.5 dB more bass.
    EXPECT_NEAR (tiltDb (cabinet (4, 1.0f)) - tiltDb (cabinet (4, 0.0f)), -12.4, 0.3);

    const auto floorDb = [] (const Audio& response) { return peakDb (slice (response, 180, 20)) - peakDb (response); };
    EXPECT_GT (floorDb (cabinet (0, 0.3f, 1.0f)), floorDb (cabinet (0, 0.3f, 0.0f)) + 6.0); // After 3.8 ms.
}

TEST (KyrrelCabinet, SoundsAsItsCurveShowsAtEveryRate)
{
    for (const double rate : { 44100.0, 48000.0, 96000.0 })
    {
        Amp with ({ { id::room, 0.0f } }, { .rate = rate, .blockSize = 1000 });
        Amp without ({ { id::room, 0.0f }, { id::cab, valueOf (CabChoice::off) } }, { .rate = rate });
        const auto curve = with.processor.getCabinet().getCurve();

        // Subtracting the rig without a cabinet leaves the cabinet's own gain. toDb (0.6) is about
        // -4.4 dB, so where the curve reads 0 dB the rig must measure 4.4 dB above the one
        // without.
        for (const int point : { 30, 80, 116 })
            EXPECT_NEAR (with.gainDbAt (curveHz (point), -30.0, 0.1) - without.gainDbAt (curveHz (point), -30.0, 0.1),
                         curve[point] - toDb (0.6), 0.3)
                << curveHz (point) << " Hz at " << rate;
    }
}

TEST (KyrrelCabinet, MatchesTheAmpAndRebuildsOnlyWhenItsSoundChanges)
{
    Amp rig;
    // Offline, the 16 samples of a step are enough for a rebuild, so the generation can be read
    // straight after them.
    rig.processor.setNonRealtime (true);

    // Each step starts from what the one before has left, so their order matters. Models 4 and 5
    // share cabinet 5, hence no rebuild between them. The steps without a cabinet keep the last
    // response, so choosing the 8x10 afterwards finds cabinet 5 still built.
    constexpr struct
    {
        const char* id;
        float value;
        int activeCab;
        bool rebuilds;
    } steps[] {
        { id::model, 2.0f, 2, false },
        { id::mic, 30.4f, 2, false },
        { id::mic, 30.6f, 2, true },
        { id::distance, 80.0f, 2, true },
        { id::model, 0.0f, 0, true },
        { id::model, 3.0f, 4, true },
        { id::model, 4.0f, 5, true },
        { id::model, 5.0f, 5, false },
        { id::cab, valueOf (CabChoice::off), noCab, false },
        { id::cab, valueOf (CabChoice::yourIR), noCab, false },
        { id::cab, valueOf (CabChoice::bass8x10), 5, false },
        { id::cab, valueOf (CabChoice::chime2x12), 1, true },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (testing::Message() << step.id << " " << step.value);
        const auto before = rig.processor.getCabinet().getCurveGeneration();
        rig.set (step.id, step.value);
        rig.play (silence (16));

        EXPECT_EQ (rig.processor.getActiveCab(), step.activeCab);
        EXPECT_EQ (rig.processor.getCabinet().getCurveGeneration() != before, step.rebuilds);
    }

    // The curve does not depend on the sample rate, so preparing at another one must not count as
    // a rebuild.
    const auto before = rig.processor.getCabinet().getCurveGeneration();
    rig.prepare ({ .rate = 96000.0 });
    EXPECT_EQ (rig.processor.getCabinet().getCurveGeneration(), before);
}

TEST (KyrrelCabinet, TheLastOneReturnsAfterPreparingWithoutAny)
{
    Amp reference ({ { id::room, 0.0f } }), rig ({ { id::room, 0.0f } });
    rig.set (id::cab, valueOf (CabChoice::off));
    rig.prepare ({});
    rig.set (id::cab, valueOf (CabChoice::matched));

    // Until the loader has run, the amplifier stays as loud as it was.
    Amp without ({ { id::room, 0.0f }, { id::cab, valueOf (CabChoice::off) } });
    const auto input = noise (-24.0, 2048);
    EXPECT_LT (errorDb (rig.play (input), without.play (input)), -80.0);

    // The rig has already played this input once. The reference has to catch up before the two are
    // compared block by block.
    reference.play (input);
    EXPECT_TRUE (comesToSoundLike (rig, reference));
}

TEST (KyrrelCabinet, ReachesTheAudioThreadWithoutAllocatingOrLocking)
{
    Amp reference ({ { id::mic, 90.0f } }), rig;
    // Set after construction, unlike in the reference, so the new response has to arrive while the
    // rig plays.
    rig.set (id::mic, 90.0f);

    juce::MidiBuffer midi;

    EXPECT_TRUE (eventually (
        [&]
        {
            auto block = noise (-24.0, 1024);
            // Comes before processBlock(), which overwrites the block with its output.
            const auto expected = reference.play (block);
            // The count covers this call on this thread alone. What the loader allocates on
            // another thread does not show, and the allocations of the test itself stay outside.
            const auto offences = offencesOf ([&] { rig.processor.processBlock (block, midi); });
            EXPECT_EQ (offences.heapCalls + offences.locks, 0);
            return errorDb (block, expected) < -80.0;
        }));
}

TEST (KyrrelCabinet, TheLoaderBuildsNothingFromHalfOfARestoreOnAHostThread)
{
    Amp rig ({ { id::cab, valueOf (CabChoice::closed4x12) }, { id::mic, 20.0f }, { id::distance, 10.0f } });
    Amp restored ({ { id::cab, valueOf (CabChoice::chime2x12) }, { id::mic, 80.0f }, { id::distance, 70.0f } });
    const auto state = restored.save();
    // The curves before and after the restore. A curve that equals neither was built from a
    // mixture of the two states.
    const CabCurve wholeStates[] { rig.processor.getCabinet().getCurve(), restored.processor.getCabinet().getCurve() };

    // Holds the restore up at its second change of the three, when the first has been made and the last has not.
    struct : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override
        {
            if (++changes == 2)
                juce::Thread::sleep (300);
        }

        void parameterGestureChanged (int, bool) override {}
        int changes = 0;
    } slowRestore;

    for (const auto* id : { id::cab, id::mic, id::distance })
        rig.parameter (id).addListener (&slowRestore);

    int halfBuilt = 0;
    // Declared before the thread, which joins in its destructor, so the flag outlives its last use
    // there.
    std::atomic<bool> isRestored { false };
    const std::jthread host (
        [&]
        {
            rig.restore (state);
            isRestored = true;
        });

    while (! isRestored)
    {
        // The message loop keeps turning while the restore sleeps on its own thread, which gives a
        // premature rebuild the time to show up.
        runMessageLoop (5);
        halfBuilt += std::ranges::count (wholeStates, rig.processor.getCabinet().getCurve()) == 0 ? 1 : 0;
    }

    EXPECT_EQ (halfBuilt, 0);
    EXPECT_TRUE (eventually ([&] { return rig.processor.getCabinet().getCurve() == wholeStates[1]; }));

    // The listener is destroyed before the rig, whose parameters would otherwise keep a pointer to
    // it.
    for (const auto* id : { id::cab, id::mic, id::distance })
        rig.parameter (id).removeListener (&slowRestore);
}

TEST (KyrrelCabinet, OfflineAChangeIsACleanCrossfadeOverTheNextBlock)
{
    constexpr int blockSize = 128;

    for (const bool loaderWasFirst : { false, true })
    {
        SCOPED_TRACE (loaderWasFirst);
        Amp from ({ { id::room, 0.0f } }), to ({ { id::room, 0.0f }, { id::distance, 90.0f } });
        Amp rig ({ { id::room, 0.0f } });

        // The same past for all three, so that later differences come from the cabinet and not
        // from the amplifier's memory.
        for (auto* each : { &from, &to, &rig })
            each->play (music (samplesIn (0.27)));

        const auto generation = rig.processor.getCabinet().getCurveGeneration();
        rig.set (id::distance, 90.0f);

        // In one case the loader has the new response ready before the rig goes offline; in the
        // other the rig goes offline straight after the change. Both must sound the same.
        if (loaderWasFirst)
        {
            ASSERT_TRUE (eventually ([&] { return rig.processor.getCabinet().getCurveGeneration() != generation; }));
        }

        rig.processor.setNonRealtime (true);

        const auto input = noise (-24.0, 8 * blockSize);
        const auto old = from.play (input);
        auto expected = to.play (input);

        // Builds the crossfade by hand over the first 128 samples: sample 0 has 1/128 of the new
        // sound, sample 63 a half and sample 127 the whole. The rest is the new sound alone.
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                expected.setSample (channel, i,
                                    std::lerp (old.getSample (channel, i), expected.getSample (channel, i),
                                               static_cast<float> (i + 1) / blockSize));

        EXPECT_LT (errorDb (rig.play (input), expected), -80.0);
    }
}
} // namespace
