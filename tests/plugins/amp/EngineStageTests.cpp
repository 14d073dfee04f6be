/*
 * Tests the amplifier's stages one at a time, mostly at 384 kHz, against formulas worked out here
 * independently of the engine: a triode equation, a solved tone circuit, filter responses and
 * static curves. A stage is prepared and configured, fed tones, impulses or constant values
 * through the same helper, and judged by the end of its output, when it has settled. Stages keep
 * their state between calls, so many tests depend on the order in which they play their signals.
 * The last tests step the control smoother by itself, without audio.
 */
#include "plugins/amp/dsp/engine/Engine.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

#include <complex>
#include <memory>
#include <numbers>

namespace amp
{
namespace
{
using namespace test;

constexpr double rate = 384000.0;

Audio tone (double hz, double peakDb, double seconds) { return sine (hz, peakDb, samplesIn (seconds, rate), rate, 1); }
Audio steady (double value, double seconds) { return constant (float (value), samplesIn (seconds, rate), 1); }
// Looks at the last tenth of a second, after the start has died away. It holds whole cycles of the
// tones used here, even three of 30 Hz.
double finalToneDb (const Audio& audio, double hz) { return toneDb (lastOf (audio, samplesIn (0.1, rate)), hz, rate); }
float lastSample (const Audio& audio) { return audio.getSample (0, audio.getNumSamples() - 1); }

// Works on its own copy of the audio, so the caller's input stays intact for comparison. The
// stage's type decides whether it is called for each sample or once for the whole block, and its
// state carries on into the next call.
template <typename Stage>
Audio through (Stage& stage, Audio audio)
{
    auto* samples = audio.getWritePointer (0);

    if constexpr (requires { stage.process (0.0f); })
        std::transform (samples, samples + audio.getNumSamples(), samples, [&] (float x) { return stage.process (x); });
    else
        stage.process (samples, audio.getNumSamples());

    return audio;
}

template <typename Stage>
Stage started (const Controls& controls)
{
    Stage stage;
    stage.prepare (rate);
    stage.reset();
    stage.configure (controls);

    // A stage with a fade starts at its end, so that a test doesn't measure the fade.
    if constexpr (requires { stage.snapFade(); })
        stage.snapFade();

    return stage;
}

// Plate current in amps by Koren's triode equation, with both voltages counted from the cathode.
double korenAmps (double gridVolts, double plateVolts)
{
    const auto u = 600.0 * (0.01 + gridVolts / std::hypot (std::sqrt (300.0), plateVolts));
    // Equals log (1 + exp (u)), written so that a large u can't overflow: at u = 1000, exp (u)
    // would be infinite, but this gives 1000.
    const auto softPlus = std::max (u, 0.0) + std::log1p (std::exp (-std::abs (u)));
    return 2.0 * std::pow (plateVolts / 600.0 * softPlus, 1.4) / 1060.0;
}

TEST (KyrrelTubes, EveryTableSolvesTheTriodeEquationOnItsLoadLine)
{
    const auto tubes = std::make_unique<TubeTables>();
    const struct
    {
        const TriodeTable& table;
        double cathodeOhms, gridMax;
    } cases[] { { tubes->bypassed, 0.0, 4.0 },
                { tubes->hot, 820.0, 8.0 },
                { tubes->cold, 10.0e3, 35.0 },
                { tubes->coldest, 39.0e3, 130.0 } };

    // The table is indexed by the voltage at the grid, while the equation needs the voltages
    // across the tube. The current lifts the cathode by amps * cathodeOhms and pulls the plate
    // down from 300 V through 100k. A table entry is right if the equation gives back the same
    // current.
    for (const auto& [table, cathodeOhms, gridMax] : cases)
    {
        EXPECT_NEAR (table.gridMax, gridMax, 1.0e-9);

        for (auto volts = table.gridMin; volts < gridMax; volts += 0.037)
        {
            const auto amps = table.currentAt (volts);
            ASSERT_NEAR (korenAmps (volts - amps * cathodeOhms, 300.0 - amps * (100.0e3 + cathodeOhms)), amps, 5.0e-7)
                << cathodeOhms << " ohms, " << volts << " V";
        }

        // The onset is where the grid has risen to the cathode's own voltage, which is 0 V without
        // a cathode resistor.
        EXPECT_NEAR (table.gridOnset, table.currentAt (table.gridOnset) * cathodeOhms, 0.02) << cathodeOhms;
        // Beyond its upper end the table holds its last current, and far below its range the tube
        // is shut off.
        EXPECT_EQ (table.currentAt (1.0e9), table.currentAt (gridMax + 1.0));
        EXPECT_NEAR (table.currentAt (-1.0e9), 0.0, 1.0e-9);
    }
}

TEST (KyrrelTubes, AStageRestsInSilenceAndHasTheTextbookGain)
{
    const auto tubes = std::make_unique<TubeTables>();
    // The first two differ only in the cathode capacitor. At 200 Hz, 25 µF is about 32 ohms and
    // hardly lowers the gain, while 0.68 µF is about 1170 ohms and leaves much of the 1500 ohm
    // resistor at work. The third has no capacitor and half the drive.
    const Triode::Spec specs[] { { &tubes->bypassed, 1500.0, 25.0e-6, 22.0e-9, 1.0e6, 1.0e6, 1.0, 16000.0 },
                                 { &tubes->bypassed, 1500.0, 0.68e-6, 22.0e-9, 1.0e6, 1.0e6, 1.0, 16000.0 },
                                 { &tubes->hot, 820.0, 0.0, 22.0e-9, 1.0e6, 1.0e6, 0.5, 16000.0 } };
    constexpr double hz = 200.0, probeVolts = 1.0e-4;

    for (const auto& spec : specs)
    {
        const auto amps = spec.table->restCurrent;
        const auto grid = -amps * spec.rk, plate = 300.0 - amps * 100.0e3;
        // The slopes of the equation at the resting point, each taken over a step of 0.1 mV:
        // current per grid volt, then plate volts per amp. Their product is the amplification
        // factor used below.
        const auto gm = (korenAmps (grid + probeVolts, plate) - korenAmps (grid, plate)) / probeVolts;
        const auto rp = probeVolts / (korenAmps (grid, plate + probeVolts) - korenAmps (grid, plate));
        const auto cathode = 1.0 / std::complex { 1.0 / spec.rk, 2.0 * std::numbers::pi * hz * spec.ck };
        const auto gain = spec.drive * std::abs (gm * rp * 100.0e3 / (100.0e3 + rp + gm * rp * cathode));

        Triode triode;
        triode.prepare (spec, rate);

        // Silence comes first on the same tube, which shows that it starts at its resting point
        // and needs no time to settle.
        EXPECT_LT (peakOf (through (triode, steady (0.0, 0.05))), 1.0e-6) << spec.ck;
        EXPECT_NEAR (finalToneDb (through (triode, tone (hz, -40.0, 0.2)), hz), toDb (gain) - 40.0, 0.15) << spec.ck;
    }
}

TEST (KyrrelTubes, AnOverloadBlocksTheGridUntilTheCapacitorHasLeaked)
{
    const auto tubes = std::make_unique<TubeTables>();
    Triode triode;
    triode.prepare ({ &tubes->bypassed, 1500.0, 25.0e-6, 22.0e-9, 1.0e6, 68.0e3, 1.0, 16000.0 }, rate);
    // Each probe passes through the same tube and carries its state on, so the resting level has
    // to be taken before the overload. At 5 ms the probe is short enough to catch the blocking
    // before it fades.
    const auto probeDb = [&] { return toneDb (through (triode, tone (4000.0, -20.0, 0.005)), 4000.0, rate); };
    const auto restingDb = probeDb();

    // 30 V at the peak, 300 times the probe's 0.1 V.
    through (triode, tone (1000.0, toDb (30.0), 0.05));
    EXPECT_LT (probeDb(), restingDb - 20.0);

    through (triode, steady (0.0, 0.3));
    EXPECT_NEAR (probeDb(), restingDb, 0.1);
}

/** Solves the circuit itself for one frequency, by reducing it to a star. */
double circuitGainDb (const ToneStack::Components& parts, double bass, double mid, double treble, double hz)
{
    // The input is 1 V and feeds two paths, one through the treble capacitor and pot, the other
    // through r4. z2, z3 and zPots form a triangle between these paths and the mid pot. Once it is
    // a star, the two paths are simply in parallel, in series with the way to ground.
    const std::complex s { 0.0, 2.0 * std::numbers::pi * hz };
    const auto zTreble = 1.0 / (s * parts.c1) + parts.r1, z2 = 1.0 / (s * parts.c2), z3 = 1.0 / (s * parts.c3);
    // The bass pot follows an exponential taper: 1 gives its full resistance, 0 still leaves exp
    // (-3.4), about 3 %.
    const auto zPots = std::exp (3.4 * (bass - 1.0)) * parts.r2 + (1.0 - mid) * parts.r3;

    const auto triangle = z2 + z3 + zPots;
    const auto viaTreble = zTreble + z2 * zPots / triangle, viaSlope = parts.r4 + z2 * z3 / triangle;
    const auto upper = viaTreble * viaSlope / (viaTreble + viaSlope), lower = z3 * zPots / triangle + mid * parts.r3;
    const auto trebleAmps = upper / (upper + lower) / viaTreble;
    // The output is the treble pot's wiper: the input less the drop across c1 and the part of the
    // pot above the wiper, (1 - treble) * r1. Nothing loads it.
    return toDb (std::abs (1.0 - trebleAmps * (zTreble - treble * parts.r1)));
}

TEST (KyrrelToneStack, RespondsLikeItsCircuit)
{
    constexpr double settings[][3] { { 0.0, 0.0, 0.0 }, { 1.0, 0.0, 1.0 }, { 0.3, 0.6, 0.8 }, { 1.0, 1.0, 0.2 } };

    for (const auto& parts : { ToneStack::american, ToneStack::british, ToneStack::modern })
        for (const auto& [bass, mid, treble] : settings)
        {
            ToneStack stack;
            stack.set (parts, bass, mid, treble, rate);
            // An impulse holds all frequencies at once, so one pass serves the three that are
            // compared.
            const auto response = through (stack, impulse (samplesIn (0.25, rate), 1.0f, 1));

            for (const auto hz : { 80.0, 600.0, 4000.0 })
                EXPECT_NEAR (responseDb (response, hz, rate), circuitGainDb (parts, bass, mid, treble, hz), 0.02)
                    << parts.r4 << " ohms, knobs " << bass << " " << mid << " " << treble << ", " << hz << " Hz";
        }
}

TEST (KyrrelGate, OpensAlongItsCurveAndNeverAmplifies)
{
    // Upwards from shut: just under the threshold, the curve alone would reach 9.95.
    constexpr double cases[][2] { { 0.1, 0.0 },  { 0.42, 0.0 }, { 0.54, 0.5415 },
                                  { 0.61, 1.0 }, { 0.99, 1.0 }, { 5.0, 1.0 } };
    auto gate = started<NoiseGate> ({ .gateDb = -40.0f, .gateReleaseMs = 5.0f });

    // The same gate runs through the cases, and the first one shuts it. The threshold is 0.01, so
    // the third level is 0.0054, and its gain of 0.5415 must show in both the audio and the gate's
    // own reading.
    for (const auto& [perThreshold, gain] : cases)
    {
        const auto level = 0.01 * perThreshold;
        EXPECT_NEAR (lastSample (through (gate, steady (level, 0.06))) / level, gain, 0.001) << perThreshold;
        EXPECT_NEAR (gate.getGain(), gain, 0.001) << perThreshold;
    }
}

TEST (KyrrelGate, ClosesAtItsReleaseAndOpensAtOnceWhenSwitchedOff)
{
    auto gate = started<NoiseGate> ({ .gateDb = -40.0f, .gateReleaseMs = 100.0f });
    through (gate, steady (0.0, 0.1));
    // From fully open, one release time of 100 ms leaves 1/e, about 0.37.
    EXPECT_NEAR (gate.getGain(), std::exp (-1.0), 0.002);

    // Still in silence, so it is the switch and not a signal that opens the gate, within 8 ms and
    // not at the slow release.
    gate.configure ({});
    through (gate, steady (0.0, 0.008));
    EXPECT_NEAR (gate.getGain(), 1.0, 0.001);
}

TEST (KyrrelCompressor, FollowsItsStaticCurveAndLetsGoWhenSwitchedOff)
{
    constexpr struct
    {
        float amount;
        // At full amount the figures fit a threshold of -50 dB and a ratio of 7: -8 dB is 42 dB
        // over, and 42 * 6/7 = 36. At half they fit -37 dB and a ratio of 4: 23 dB over gives 23 *
        // 0.75 = 17.25. The 1.25 dB at the threshold itself matches a quadratic knee 10 dB wide.
        double inputDb, reductionDb, makeUpDb;
    } cases[] { { 0.0f, -6.0, 0.0, 0.0 },
                { 0.5f, -14.0, 23.0 * 0.75, 14.0 * 0.75 },
                { 1.0f, -70.0, 0.0, 27.0 * 6.0 / 7.0 },
                { 1.0f, -50.0, 1.25 * 6.0 / 7.0, 27.0 * 6.0 / 7.0 }, // In the middle of the knee.
                { 1.0f, -8.0, 36.0, 27.0 * 6.0 / 7.0 } };

    for (const auto& c : cases)
    {
        auto compressor = started<Compressor> ({ .compOn = true, .comp = c.amount });
        const auto input = steady (fromDb (c.inputDb), 0.2);

        EXPECT_NEAR (toDb (lastSample (through (compressor, input))), c.inputDb + c.makeUpDb - c.reductionDb, 0.02);
        EXPECT_NEAR (compressor.getReductionDb(), c.reductionDb, 0.02) << c.amount << " at " << c.inputDb;

        compressor.configure ({ .compOn = false, .comp = c.amount });
        // An exact comparison: once off, the compressor must pass samples unchanged, without a
        // remainder of gain or make-up.
        EXPECT_EQ (lastSample (through (compressor, input)), lastSample (input));
        EXPECT_EQ (compressor.getReductionDb(), 0.0f);
    }
}

TEST (KyrrelPedals, HaveTheirCircuitsGainWhenQuietAndTheirOwnHarmonicsWhenLoud)
{
    // At -110 dB the clipping curves are as good as straight, so the pedal acts like the plain
    // filters and gains below and can be compared with their product.
    constexpr double hz = 1000.0, quietDb = -110.0;
    const auto lp = [] (double cornerHz) { return 1.0 / std::complex { 1.0, hz / cornerHz }; };
    const auto hp = [&] (double cornerHz) { return 1.0 - lp (cornerHz); };

    // With the drive and the tone half way, where the Rodent's pot has 11970 ohms and the Bender's last slope is 9/16.
    const struct
    {
        PedalType type;
        std::complex<double> gain;
        bool isLopsided;
    } cases[] {
        { PedalType::overdrive808, (1.0 + 0.55 * fromDb (23.0) * hp (720.0)) * lp (1984.0), false },
        { PedalType::bender, 7.8 * 0.5625 * fromDb (23.0 - 3.0) * lp (4200.0) * hp (45.0) * hp (75.0) * lp (2425.0),
          true },
        { PedalType::rodent, (1.0 + 21.4 * hp (60.5) + 254.7 * hp (1539.0)) * lp (3613.0) * lp (1820.0) * fromDb (-1.0),
          false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (static_cast<int> (c.type));
        auto pedal =
            started<PedalStage> ({ .pedalType = c.type, .pedalOn = 1.0f, .pedalDrive = 0.5f, .pedalLevelDb = 6.0f });

        // Exactly zero, so a lopsided curve may not leave a constant offset in silence.
        EXPECT_EQ (peakOf (through (pedal, steady (0.0, 0.01))), 0.0);
        EXPECT_NEAR (finalToneDb (through (pedal, tone (hz, quietDb, 0.15)), hz),
                     quietDb + toDb (std::abs (c.gain)) + 6.0, 0.2);

        const auto loud = through (pedal, tone (hz, -10.0, 0.15));
        // A curve that treats both halves of the wave alike makes odd harmonics only. The third
        // must therefore be strong for each pedal, but the second only for the lopsided one.
        EXPECT_GT (finalToneDb (loud, 3.0 * hz), finalToneDb (loud, hz) - 30.0);
        EXPECT_EQ (finalToneDb (loud, 2.0 * hz) > finalToneDb (loud, hz) - 60.0, c.isLopsided);
    }
}

TEST (KyrrelGraphicEq, EachBandPeaksAtItsCentre)
{
    for (const auto bass : { false, true })
        for (int band = 0; band < numGeqBands; ++band)
        {
            // One band is moved and the rest stay at 0 dB, so the response at its centre must be
            // its own gain.
            std::array<float, numGeqBands> gainsDb {};
            gainsDb[band] = bass ? -12.0f : 9.0f;

            GraphicEq eq;
            eq.set (gainsDb.data(), bass, defaultRate);
            const auto response = through (eq, impulse (samplesIn (0.25), 1.0f, 1));
            EXPECT_NEAR (responseDb (response, GraphicEq::hz (band, bass)), gainsDb[band], 0.01) << band;
        }
}

TEST (KyrrelPowerAmp, ItsFastCurvesAreTheExactOnes)
{
    const SoftPlus softPlus { 0.16 };

    // ASSERT stops at the first wrong point, as more than 18000 are visited. The clip curves level
    // off at their second argument: softClip<3> tends to 0.6 and gives about 0.476 at x = 0.6.
    for (auto x = -12.0f; x < 12.0f; x += 0.0013f)
    {
        ASSERT_NEAR (softPlus (x), 0.16 * std::log1p (std::exp (x / 0.16)), 1.0e-6) << x;
        ASSERT_NEAR (softClip<3> (x, 0.6f), x / std::cbrt (1.0 + std::pow (std::abs (x) / 0.6, 3.0)), 1.0e-6) << x;
        ASSERT_NEAR (softClip<6> (x, 1.0f), x / std::pow (1.0 + std::pow (x, 6.0), 1.0 / 6.0), 1.0e-6) << x;
    }
}

TEST (KyrrelPowerAmp, SagsWithTheLoadAndClipsEvenlyAtTheSupply)
{
    constexpr struct
    {
        Model model;
        float sag;
        double lossAtFullLoad;
    } cases[] { { Model::guitarClean, 1.0f, 0.7 }, { Model::guitarCrunch, 0.5f, 0.32 },
                { Model::guitarLead, 0.0f, 0.0 },  { Model::bassClean, 1.0f, 0.0 },
                { Model::bassTube, 0.5f, 0.35 },   { Model::bassGrind, 1.0f, 0.48 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (static_cast<int> (c.model));
        PowerAmp amp;
        amp.prepare (rate, samplesIn (0.4, rate));
        amp.configure (c.model, { .master = 1.0f, .sag = c.sag });

        EXPECT_EQ (peakOf (through (amp, steady (0.0, 0.4))), 0.0);
        // At idle the supply already loses 0.323 of its full-load loss: with a loss of 0.7 it
        // rests at 0.774 and falls to 0.3 when overdriven.
        EXPECT_NEAR (amp.getSupply(), 1.0 - 0.323 * c.lossAtFullLoad, 0.002);

        const auto overdriven = through (amp, tone (1000.0, 40.0, 0.4));
        EXPECT_NEAR (amp.getSupply(), 1.0 - c.lossAtFullLoad, 0.01);
        // The supply is also the ceiling of the output, so sag lowers the peak. The missing second
        // harmonic on the next line shows that both halves clip alike.
        EXPECT_NEAR (peakOf (lastOf (overdriven, 1000)), amp.getSupply(), 0.001);
        EXPECT_LT (finalToneDb (overdriven, 2000.0), -80.0);
    }
}

/** The fundamental that a sine of this peak keeps through x / sqrt (1 + stiffness x²). */
double saturatedFundamental (double peak, double stiffness)
{
    // Fourier coefficient of one period: the shaped wave times the sine, averaged and doubled.
    // With a stiffness of 0 it returns the peak itself.
    constexpr int steps = 4096;
    auto sum = 0.0;

    for (int i = 0; i < steps; ++i)
    {
        const auto s = std::sin (2.0 * std::numbers::pi * i / steps);
        sum += peak * s / std::sqrt (1.0 + stiffness * peak * peak * s * s) * s;
    }

    return 2.0 * sum / steps;
}

TEST (KyrrelSpeaker, ItsConeLimitsTheLowsAlongItsCurve)
{
    // Half of the band below 110 Hz is replaced by its saturation: out = h - l/2 + g(l)/2, where l is h through a
    // one-pole at 110 Hz. The fundamental that leaves is worked out from the curve and the one-pole's response.
    constexpr double hz = 30.0, quietDb = -60.0, coneHz = 110.0, stiffness = 0.35;
    const auto weight = 1.0 - std::exp (-2.0 * std::numbers::pi * coneHz / rate);
    // Exact response of the digital one-pole at this frequency. Its phase is kept, since the
    // saturated lows are later added to the rest as complex numbers.
    const auto lowPass = weight / (1.0 - (1.0 - weight) * std::polar (1.0, -2.0 * std::numbers::pi * hz / rate));

    SpeakerLoad speaker;
    speaker.prepare (rate);
    speaker.configure (Model::bassClean); // Solid state: its impedance lifts nothing.

    const auto played = [&] (double peakDb)
    {
        // Each level starts from rest, without what a louder tone before it may have left in the
        // filters.
        speaker.reset();
        return finalToneDb (through (speaker, tone (hz, peakDb, 1.2)), hz) - peakDb;
    };

    // Taken at -60 dB, where the cone's curve is still straight, so it holds the speaker's gain
    // without saturation.
    const auto linearGainDb = played (quietDb);

    for (const auto peakDb : { 0.0, 10.0, 20.0 })
    {
        const auto low = fromDb (peakDb + linearGainDb) * std::abs (lowPass);
        // The formula above divided by h: l/h is the one-pole's response and g(l)/l the share that
        // survives. If nothing is lost the ratio is 1 and so is the result.
        const auto kept = 1.0 - 0.5 * lowPass * (1.0 - saturatedFundamental (low, stiffness) / low);
        EXPECT_NEAR (played (peakDb) - linearGainDb, toDb (std::abs (kept)), 0.02) << peakDb;
    }
}

ControlSmoother smootherAt (const Controls& controls)
{
    ControlSmoother smoother;
    // 3000 updates a second, which makes the 54 updates of the next test 18 ms.
    smoother.prepare (3000.0);
    smoother.snapTo (controls);
    return smoother;
}

TEST (KyrrelControls, AKnobMoveGlidesAndThenStopsAskingForNewCoefficients)
{
    const Controls target { .geqDb = { 12.0f }, .tightHz = 300.0f, .pedalLevelDb = 18.0f, .gain = 1.0f };
    auto smoother = smootherAt ({});

    for (int update = 0; update < 54; ++update) // 18 ms
        EXPECT_TRUE (smoother.step (target, 0.0f));

    // The gain glides from 0.5 to 1. After one time constant of 18 ms, 1/e of the distance is
    // left: 1 - 0.5 * 0.368 = 0.816.
    EXPECT_NEAR (smoother.get().gain, 1.0 - 0.5 * std::exp (-1.0), 0.001);

    for (int update = 0; update < 1500; ++update)
        smoother.step (target, 0.0f);

    // False means that nothing moves any more. For this the glide has to end exactly on its target
    // instead of creeping towards it.
    EXPECT_FALSE (smoother.step (target, 0.0f));
    EXPECT_EQ (smoother.get().tightHz, 300.0f); // Rounding stalls a plain glide 0.0008 short of this.
    EXPECT_NEAR (smoother.get().pedalLevelDb, 18.0f, 1.0e-5f);
}

TEST (KyrrelControls, APedalIsOnlyExchangedWhileItCannotBeHeard)
{
    const Controls target { .pedalType = PedalType::rodent, .pedalOn = 1.0f };
    auto smoother = smootherAt ({ .pedalOn = 1.0f });

    // The mix tells the smoother how much of the pedal is still heard. At 0.01 it has to wait: it
    // turns the pedal off, although the target wants it on, and keeps the old type.
    for (int update = 0; update < 600; ++update)
        smoother.step (target, /* pedalMix */ 0.01f);

    EXPECT_LT (smoother.get().pedalOn, 0.001f);
    EXPECT_EQ (smoother.get().pedalType, PedalType::overdrive808);

    // At 0.001 the pedal counts as silent, so the type changes and the pedal comes back on. The
    // 600 updates are 200 ms, about eleven time constants, enough for the way back up.
    for (int update = 0; update < 600; ++update)
        smoother.step (target, 0.001f);

    EXPECT_GT (smoother.get().pedalOn, 0.999f);
    EXPECT_EQ (smoother.get().pedalType, PedalType::rodent);
}
} // namespace
} // namespace amp
