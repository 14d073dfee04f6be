/*
 * Runs the signal through the chain of triodes, gain knob and equaliser that belongs to the
 * current model. prepare builds the stages of every model up front, so configure only has to
 * recompute gains and tone filters, and process picks the chain block by block. prepare must come
 * first, since the tone filters use its rate. Switching models does not clear the filters or
 * triodes; that is left to reset.
 */
#include "plugins/amp/dsp/engine/Preamp.h"

#include "plugins/amp/dsp/engine/Staggered.h"
#include "plugins/amp/dsp/engine/Voicing.h"

#include <cmath>
#include <initializer_list>
#include <span>

namespace amp
{
namespace
{
constexpr double brightHz = 1600.0;
constexpr double grindHighPassHz = 320.0, grindLowPassHz = 4800.0, grindLowPassQ = 0.6;
constexpr double bassEqLowHz = 90.0, bassEqMidQ = 0.7, bassEqHighHz = 2600.0;

float audioTaper (float position) noexcept
{
    // The span is about e^4.2 - 1, so position 1 gives 1 and position 0 gives exactly 0. Halfway,
    // expm1 (2.1) / 65.69 is about 0.11.
    constexpr float steepness = 4.2f, span = 65.69f;
    return std::expm1 (steepness * position) / span;
}

auto through (auto& stage) noexcept
{
    // Captured by reference because runStaggered takes its steps by value: a captured copy would
    // lose the stage's state at the end of the block.
    return [&stage] (float x) { return stage.process (x); };
}
} // namespace

void Preamp::prepare (double newRate) noexcept
{
    rate = newRate;

    constexpr double k = 1.0e3, uF = 1.0e-6, nF = 1.0e-9;
    // Bound by position, so the names rely on the member order of TubeTables. The triodes keep
    // these addresses, and the tubes member keeps the tables alive for them.
    const auto& [bypassed, hot, cold, coldest] = tubes.get();

    // clang-format off
    //                   table      rk       ck         cc        rg        rs       drive low-pass
    clean[0].prepare  ({ &bypassed, 1.5 * k, 25 * uF,   22 * nF,  1000 * k, 68 * k,  1.0,  16000.0 }, rate);
    clean[1].prepare  ({ &bypassed, 1.5 * k, 25 * uF,   22 * nF,  1000 * k, 100 * k, 1.0,  14000.0 }, rate);
    crunch[0].prepare ({ &bypassed, 1.5 * k, 0.68 * uF, 22 * nF,  1000 * k, 68 * k,  1.0,  14000.0 }, rate);
    // A ck of 0 means no bypass capacitor: the triode then holds its cathode term still while
    // running.
    crunch[1].prepare ({ &cold,     10 * k,  0.0,       22 * nF,  470 * k,  470 * k, 0.68, 11000.0 }, rate);
    crunch[2].prepare ({ &hot,      820.0,   0.0,       22 * nF,  470 * k,  470 * k, 0.5,  9000.0 },  rate);
    lead[0].prepare   ({ &bypassed, 1.5 * k, 1 * uF,    22 * nF,  1000 * k, 68 * k,  1.0,  13000.0 }, rate);
    lead[1].prepare   ({ &bypassed, 1.5 * k, 1 * uF,    4.7 * nF, 470 * k,  470 * k, 0.42, 10000.0 }, rate);
    lead[2].prepare   ({ &coldest,  39 * k,  0.0,       22 * nF,  470 * k,  470 * k, 0.55, 9000.0 },  rate);
    lead[3].prepare   ({ &hot,      820.0,   0.0,       22 * nF,  470 * k,  470 * k, 0.5,  7500.0 },  rate);
    bass[0].prepare   ({ &bypassed, 1.5 * k, 22 * uF,   100 * nF, 1000 * k, 68 * k,  1.0,  12000.0 }, rate);
    bass[1].prepare   ({ &bypassed, 1.5 * k, 22 * uF,   100 * nF, 470 * k,  220 * k, 0.6,  9000.0 },  rate);
    // clang-format on

    bright.setCornerHz (brightHz, rate);
    grindHp.setAll (tsq::BiquadCoeffs::highPass (grindHighPassHz, flatQ, rate));
    grindLp.coeffs = tsq::BiquadCoeffs::lowPass (grindLowPassHz, grindLowPassQ, rate);
}

void Preamp::reset() noexcept
{
    // Spans let one loop walk arrays of different lengths and refer to the members themselves, so
    // the real triodes are reset, including those of models not in use.
    for (const auto chain : std::initializer_list<std::span<Triode>> { clean, crunch, lead, bass })
        for (auto& triode : chain)
            triode.reset();

    bright.reset();
    grindHp.reset();
    grindLp.reset();
    toneStack.reset();
    bassEq.reset();
}

void Preamp::configure (Model newModel, const Controls& controls) noexcept
{
    // Set first, because both calls below look up the voicing of the stored model.
    model = newModel;
    configureGain (controls.gain);
    configureTone (controls);
}

void Preamp::configureGain (float gain) noexcept
{
    const auto& knob = voicingOf (model).gainKnob;
    knobGain = knob.least + knob.range * (knob.isLinear ? gain : audioTaper (gain));
    // Follows the raw knob, not the taper: the bright path fades as the gain rises and is gone at
    // full gain.
    brightGain = knob.bright * (1.0f - gain);
}

void Preamp::configureTone (const Controls& controls) noexcept
{
    const auto& voicing = voicingOf (model);

    // A voicing without a passive stack uses the active equaliser instead, and only the one in use
    // is retuned.
    if (voicing.toneStack != nullptr)
    {
        toneStack.set (*voicing.toneStack, controls.bass, controls.mid, controls.treble, rate);
        return;
    }

    const auto& eq = voicing.bassEq;
    // rangeDb is the whole span, centred on the middle of the knob: a range of 24 would run from
    // -12 to +12 dB.
    const auto gainDb = [&] (double knob) { return (knob - 0.5) * eq.rangeDb; };
    auto& [low, mid, high] = bassEq.sections;

    low.coeffs = tsq::BiquadCoeffs::lowShelf (bassEqLowHz, shelfQ, gainDb (controls.bass), rate);
    mid.coeffs = tsq::BiquadCoeffs::peak (eq.midHz, bassEqMidQ, gainDb (controls.mid) + eq.midOffsetDb, rate);
    high.coeffs = tsq::BiquadCoeffs::highShelf (bassEqHighHz, shelfQ, gainDb (controls.treble), rate);
}

/** A lopsided clipper for the mids and highs, beside a tube that carries the whole band. */
float Preamp::grind (float x) noexcept
{
    constexpr float negativeGain = 0.8f, negativeHardness = 0.5f;
    constexpr float tubeDrive = 0.5f, clipperToTube = 60.0f;

    // The gain knob acts on this path only; the tube below gets the same level at any setting.
    const auto v = knobGain * grindHp.process (x);
    // Positive peaks level off at 1, negative ones at -0.8 / sqrt (0.5), about -1.13. For small
    // signals the slopes are 1 and 0.8, so even quiet notes are slightly lopsided.
    const auto clipped =
        v > 0.0f ? v / std::sqrt (v * v + 1.0f) : negativeGain * v / std::sqrt (negativeHardness * v * v + 1.0f);
    return clipperToTube * static_cast<float> (grindLp.process (clipped)) + bass[0].process (tubeDrive * x);
}

void Preamp::process (float* __restrict samples, int numSamples) noexcept
{
    // The steps run interleaved, each two samples behind the one before, so no two steps of a
    // chain may share state. A stage used twice would see its samples out of order.
    const auto chain = [samples, numSamples] (auto... steps) { runStaggered (samples, numSamples, steps...); };
    const auto gainKnob = [this] (float x) { return x * knobGain; };
    const auto brightGainKnob = [this] (float x) { return gainKnobWithBrightCap (x); };
    const auto output = [gain = voicingOf (model).preampOutputGain] (float x) { return x * gain; };

    // There is no default: a model added without a case here would leave the samples untouched.
    switch (model)
    {
        case Model::guitarClean:
            // The stack and gain knob sit between the triodes, so both set how hard the second one
            // is driven. In the next two chains the stack comes after the last triode and shapes
            // the finished distortion.
            return chain (through (clean[0]), through (toneStack), gainKnob, through (clean[1]), output);
        case Model::guitarCrunch:
            return chain (through (crunch[0]), brightGainKnob, through (crunch[1]), through (crunch[2]),
                          through (toneStack), output);
        case Model::guitarLead:
            return chain (through (lead[0]), brightGainKnob, through (lead[1]), through (lead[2]), through (lead[3]),
                          through (toneStack), output);
        case Model::bassClean:
            return chain (gainKnob, through (bass[0]), output, through (bassEq));
        case Model::bassTube:
            return chain (through (bass[0]), gainKnob, through (bass[1]), output, through (bassEq));
        case Model::bassGrind:
            return chain ([this] (float x) { return grind (x); }, output, through (bassEq));
    }
}
} // namespace amp
