/*
 * A small plug-in that gives the shared processor and editor code something to run on in tests.
 * Its audio path is a fixed delay and a gain, and along the way it records what the base class
 * hands it: block sizes, sidechain input and resets. The first output sample of each block travels
 * through an atomic to the editor's meter.
 */
#include "tests/support/Probe.h"

#include "shared/dsp/Numeric.h"
#include "shared/processor/StateXml.h"
#include "shared/ui/EditorBase.h"
#include "shared/ui/MeterStrip.h"
#include "shared/ui/ModeTabs.h"

namespace test
{
namespace
{
juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
{
    tsq::ParameterList params;
    tsq::addBool (params, probeId::bypass, "Bypass", false);
    tsq::addFloat (params, probeId::gain, "Gain", -24.0f, 24.0f, 0.0f, tsq::textDb);
    tsq::addFloat (params, probeId::tone, "Tone", 20.0f, 20000.0f, 8000.0f, tsq::textHz, 1000.0f);
    tsq::addChoice (params, probeId::mode, "Mode", { "One", "Two", "Three" }, 0);
    tsq::addBool (params, probeId::flip, "Flip", false);
    return { params.begin(), params.end() };
}

class ProbeEditor : public tsq::EditorBase
{
public:
    explicit ProbeEditor (ProbeProcessor& p)
        : EditorBase (p, "Probe", ProbeProcessor::editorWidth, ProbeProcessor::editorHeight),
          probe (p)
    {
        knob (probeId::gain, "Gain", { 40, 150, 140, 180 }, "The level");
        knob (probeId::tone, "Tone", { 200, 150, 100, 120 }, "The brightness");
        toggle (probeId::flip, "Flip", { 320, 150, 100, 26 }, "A switch");
        place (tabs, { 20, 60, 300, 36 });
        place (meter, { 320, 200, 200, 8 });

        applyTheme (tsq::makeTheme ({ 0xff20242c, 0xff101216, 0x14ffffff, 0xff3a404c, 0xffe8eaee, 0xff8890a0,
                                      0xff50c8ff, 0xff0a0c10, 0xffc0d0e0, 0xff404652, 0xffffffff }));
        finishSetup();
    }

private:
    void paintCanvas (juce::Graphics& g) override { drawPanel (g, { 20, 110, 600, 240 }, "Controls"); }
    void tick() override { meter.updateFromPeak (probe.outputPeak); }

    ProbeProcessor& probe;
    // Built from the base class's parameter tree before the constructor body runs, so it is ready
    // to be placed there.
    tsq::ModeTabs tabs { apvts, probeId::mode, { { "One", "first" }, { "Two", "second" }, { "Three", {} } } };
    tsq::MeterStrip meter;
};
} // namespace

// Presets hold plain values, not normalised ones: "Loud" sets a gain of 6 dB and a tone of 333 Hz,
// and the mode of 2 in "Clean" is the index of "Three".
ProbeProcessor::ProbeProcessor()
    : TessaroProcessor (stereoBusesWithSidechain(), createLayout(), { "Probe", "Probe" },
                        { { "Loud", { { probeId::gain, 6.0f }, { probeId::tone, 333.0f } } },
                          { "Clean", { { probeId::mode, 2.0f } } } },
                        probeId::bypass)
{
}

juce::AudioProcessorEditor* ProbeProcessor::createEditor() { return new ProbeEditor (*this); }

void ProbeProcessor::prepareDsp (double, int, int numChannels)
{
    // The delay and the reported latency must be the same number, or a host that compensates would
    // shift the output against other tracks.
    delay.prepare (numChannels, latencySamples);
    setLatencySamples (latencySamples);
}

void ProbeProcessor::processDsp (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>& sidechain)
{
    largestBlock = std::max (largestBlock, main.getNumSamples());
    numKeyChannels = sidechain.getNumChannels();
    // Taken before the delay, so it shows the sidechain as it arrived. It is 0 when there is no
    // sidechain channel to read.
    keyStart = numKeyChannels > 0 ? sidechain.getSample (0, 0) : 0.0f;

    delay.process (main);
    main.applyGain (tsq::dbToGain (gainDb.get()));
    // A relaxed store is enough, as the meter reads this one number and relies on no other data
    // written with it. The main buffer must hold at least one channel and one sample.
    outputPeak.store (std::abs (main.getSample (0, 0)), std::memory_order_relaxed);
}

void ProbeProcessor::resetDsp()
{
    ++numResets;
    delay.clear();
}

void ProbeProcessor::migrateState (juce::XmlElement& state) const
{
    // A value already stored for the flip parameter wins. Only a state without one is given 1, and
    // the attribute counts by being there, whatever its text.
    if (state.hasAttribute ("wasFlipped") && state.getChildByAttribute ("id", probeId::flip) == nullptr)
        tsq::stateXml::setValue (state, probeId::flip, 1.0f);
}
} // namespace test
