/*
 * Builds a rack of four units whose controls are bound to parameters, and draws the plates behind
 * them. The constructor makes every control once, one unit after another. Some knobs show a text
 * that depends on a second parameter as well as on their own value, so they must be refreshed when
 * that one changes: the modulation tabs do it through their callback, the delay and reverb knobs
 * are refreshed by tick.
 */
#include "plugins/amp/ui/RackPage.h"

#include "plugins/amp/dsp/rack/Space.h"
#include "plugins/amp/ui/RackFrame.h"
#include "shared/dsp/NoteDivision.h"
#include "shared/ui/Gesture.h"

namespace amp
{
namespace
{
using ModulationType = ModulationSettings::Type;

// Tops and heights are chosen to fit the rack that paintRack fills from 54 to 692: this plate ends
// at 306, and the last one at 566 + 120 = 686.
constexpr RackUnit equaliser { "Graphic EQ", "Before the power amp", 60, 246 };
constexpr RackUnit modulation { "Mod", "", 314, 120 };
constexpr RackUnit delay { "Delay", "", 440, 120 };
constexpr RackUnit reverb { "Reverb", "", 566, 120 };

/** The knobs of all units stand in the same four columns. */
juce::Rectangle<int> slot (const RackUnit& unit, int column) { return { 580 + 114 * column, unit.y + 12, 80, 100 }; }

float dialOf (const tsq::Knob& knob) { return static_cast<float> (knob.slider.getValue()); }

// A flanger shows the plain percentage. Otherwise the middle of the dial is neutral: 50 gives
// "Even", 30 gives 60 - 100 = "Dark 40 %" and 75 gives "Bright 50 %".
juce::String chVoiceKnobText (tsq::Knob& knob, int type)
{
    if (static_cast<ModulationType> (type) == ModulationType::flanger)
        return tsq::textPct (dialOf (knob));

    const auto tilt = juce::roundToInt (2.0f * dialOf (knob) - 100.0f);
    return tilt == 0 ? "Even" : (tilt < 0 ? "Dark " : "Bright ") + juce::String (std::abs (tilt)) + " %";
}

juce::String dlTimeKnobText (tsq::Knob& knob, int sync)
{
    // With sync on, the same dial position is read as a note division instead of a time.
    return sync != 0 ? tsq::noteDivisionFor (dialOf (knob)).name : knob.slider.getTextFromValue (dialOf (knob));
}

juce::String rvDecayKnobText (tsq::Knob& knob, int type)
{
    // The dial counts in percent and the settings in shares, so 40 becomes 0.4. The seconds come
    // from the reverb's own formula, which also takes the type.
    const SpaceSettings settings { .type = static_cast<SpaceSettings::Type> (type), .decay = 0.01f * dialOf (knob) };
    return juce::String (Space::decaySeconds (settings), 1) + " s";
}

/** Gives a knob a text that depends on a mode as well. It reads neither raw values, which follow only after the text
    has been asked for, nor the page, which the knob outlives. */
void showText (tsq::Knob& knob, const juce::RangedAudioParameter& mode, juce::String (*text) (tsq::Knob&, int))
{
    // The lambda holds references to the knob and the parameter, so both must live as long as the
    // text can be asked for. Rounding keeps a float just below a whole number from choosing the
    // mode before it.
    knob.showReadOnlyText ([&knob, &mode, text] { return text (knob, juce::roundToInt (tsq::valueOf (mode))); });
}
} // namespace

RackPage::RackPage (tsq::EditorBase& owner, KyrrelAudioProcessor& p)
    : Page (owner),
      apvts (p.apvts),
      params (p.params),
      faders (p)
{
    addEqualiser();
    addModulation();
    addDelay();
    addReverb();
}

void RackPage::addEqualiser()
{
    unitPower (id::geqOn, equaliser.name, equaliser.powerButtonBounds());
    place (flatButton, { 52, 262, 92, 28 }, "All bands to zero");
    flatButton.onClick = [this] { faders.flatten(); };
    place (faders, { 206, 70, 826, 226 });
}

void RackPage::addModulation()
{
    unitPower (id::chOn, modulation.name, modulation.powerButtonBounds());
    place (chTypeTabs, { 206, 359, 216, 32 }, "Chorus thickens, Flanger sweeps like a jet, Vibrato bends the pitch");

    // Widened by 12 on both sides, from 80 to 104, for the long label. It then ends at 672, clear
    // of the next column at 694.
    chVoiceKnob = knob (id::chVoice, "Dark / Bright", slot (modulation, 0).expanded (12, 0),
                        "Chorus and vibrato: dark is deep and watery, bright is clear and wide. "
                        "Flanger: how metallic it gets");
    showText (*chVoiceKnob, *apvts.getParameter (id::chType), chVoiceKnobText);

    knob (id::chRate, "Rate", slot (modulation, 1), "Speed of the movement");
    knob (id::chDepth, "Depth", slot (modulation, 2), "How far the pitch moves");
    auto* chMixKnob =
        knob (id::chMix, "Mix", slot (modulation, 3), "50 % is the classic sound. Vibrato always works at 100 %");

    // The Mix knob is a local pointer and has to be captured by value. The refresh is needed
    // because a new type changes the text while the dial stays where it is.
    chTypeTabs.onChange = [this, chMixKnob] (int index)
    {
        const auto type = static_cast<ModulationType> (index);
        relabel (*chVoiceKnob, type == ModulationType::flanger ? "Feedback" : "Dark / Bright");
        chVoiceKnob->refresh();
        chMixKnob->setEnabled (type != ModulationType::vibrato);
    };
    // Comes last, since the callback uses both knobs and must be in place to give them the label
    // and state of the current type.
    chTypeTabs.sendInitialUpdate();
}

void RackPage::addDelay()
{
    unitPower (id::dlOn, delay.name, delay.powerButtonBounds());
    place (dlTypeTabs, { 206, 466, 216, 32 }, "Tape is warm and wobbles, Analog is dark, Digital is clean");
    toggle (id::dlSync, "Sync to tempo", { 206, 506, 216, 28 }, "Locks the repeats to the tempo of your song");

    dlTimeKnob = knob (id::dlTime, "Time", slot (delay, 0), "Time between repeats");
    showText (*dlTimeKnob, *apvts.getParameter (id::dlSync), dlTimeKnobText);

    knob (id::dlRepeats, "Repeats", slot (delay, 1), "How many repeats");
    knob (id::dlDuck, "Duck", slot (delay, 2), "Lowers the repeats while you play and brings them up when you stop");
    knob (id::dlMix, "Mix", slot (delay, 3), "Level of the repeats. Your guitar never gets quieter");
}

void RackPage::addReverb()
{
    unitPower (id::rvOn, reverb.name, reverb.powerButtonBounds());
    place (rvTypeTabs, { 206, 611, 216, 32 },
           "Plate is dense and bright, Hall is big and open, Spring is the classic amp tank");

    // Three knobs only: column 0 stays empty, so that Mix stands under the Mix of the other
    // effects.
    rvDecayKnob = knob (id::rvDecay, "Decay", slot (reverb, 1), "How long it rings");
    showText (*rvDecayKnob, *apvts.getParameter (id::rvType), rvDecayKnobText);

    knob (id::rvTone, "Tone", slot (reverb, 2), "Brightness of the reverb");
    knob (id::rvMix, "Mix", slot (reverb, 3), "Level of the reverb. Your guitar never gets quieter");
}

void RackPage::tick()
{
    faders.update();
    dlTimeKnob->refresh(); // For a change of sync or type.
    rvDecayKnob->refresh();
}

int RackPage::numUnitsOn() const
{
    // The switches are added up as numbers, which gives 0 to 4.
    return params.geqOn.isOn() + params.chOn.isOn() + params.dlOn.isOn() + params.rvOn.isOn();
}

void RackPage::paint (juce::Graphics& g) { paintRack (g, *this, { equaliser, modulation, delay, reverb }); }
} // namespace amp
