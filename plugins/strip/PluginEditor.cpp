/*
 * Lays out the strip's editor and keeps its meters moving. The constructor fills the five sections
 * with knobs, toggles and meters, each control tied to its parameter by ID, and the band rows come
 * from the same tables as the parameters. Positions inside a section are given from its corner and
 * moved into place by in(), so a section can be shifted by changing its rectangle alone.
 * paintCanvas() draws the panels and titles from the same rectangles, and tick() passes the
 * modules' readings to the meters.
 */
#include "plugins/strip/PluginEditor.h"

#include "plugins/strip/ui/Colours.h"

using namespace strip;

namespace
{
using Area = juce::Rectangle<int>;

// The sections below fill this size exactly: 994 + 150 and a margin of 16 make 1160, and 244 + 326
// and 16 make 586.
constexpr int baseWidth = 1160, baseHeight = 586;

// The sections stand side by side with gaps of 8, so a new width for one means moving those to its
// right.
const Area secInput { 16, 244, 150, 326 };
const Area secPurify { 174, 244, 284, 326 };
const Area secDynamics { 466, 244, 228, 326 };
const Area secHigh { 702, 244, 284, 326 };
const Area secOutput { 994, 244, 150, 326 };

/** An area given from the section's top left corner. */
Area in (Area section, Area area) { return area + section.getPosition(); }

// For knobs that work downwards from 0 dB at the top of their range: the gate's range, the cuts
// and the compressor's threshold.
void drawArcFromEnd (tsq::Knob* knob) { knob->slider.getProperties().set (tsq::style::fromEnd, true); }
void tint (tsq::Knob* knob, juce::Colour colour)
{
    // Sliders and toggles keep their main colour under different IDs, hence the two overloads.
    knob->slider.setColour (juce::Slider::rotarySliderFillColourId, colour);
}
void tint (tsq::Toggle* toggle, juce::Colour colour) { toggle->setColour (juce::ToggleButton::tickColourId, colour); }
} // namespace

// The base class receives the processor too; the reference kept here has the full type, which
// tick() needs to reach the modules.
VelmorinAudioProcessorEditor::VelmorinAudioProcessorEditor (VelmorinAudioProcessor& p)
    : EditorBase (p, "VELMORIN", baseWidth, baseHeight),
      velmorin (p)
{
    addDisplays();
    addInputSection();
    addBandRow (secPurify, purifyBands, cyan, true);
    modulePower (id::bypassPurify, secPurify, cyan);
    addBandRow (secHigh, highlighterBands, pink, false);
    modulePower (id::bypassHighlighter, secHigh, pink);
    addDynamicsSection();
    addOutputSection();

    applyTheme (themeZelm);
    finishSetup();
}

void VelmorinAudioProcessorEditor::addDisplays()
{
    inMeter.vertical = outMeter.vertical = true;
    // The two level meters mirror each other, 18 from either edge, and the screen fills the space
    // between them with gaps of 10.
    place (inMeter, { 18, 62, 12, 170 });
    place (outMeter, { 1130, 62, 12, 170 });

    eqScreen.setTooltip ("Drag a point to change frequency and gain. Double-click to reset it");
    place (eqScreen, { 40, 62, 1080, 170 });
}

void VelmorinAudioProcessorEditor::addInputSection()
{
    knob (id::inputGain, "Drive", in (secInput, { 30, 36, 90, 110 }), "Input level");
    knob (id::gateThreshold, "Gate", in (secInput, { 8, 150, 66, 84 }), "Below this level the gate closes");
    drawArcFromEnd (knob (id::gateRange, "Range", in (secInput, { 76, 150, 66, 84 }),
                          "How far the gate turns down. At 0 dB it does nothing"));
    knob (id::gateRelease, "Release", in (secInput, { 8, 238, 66, 84 }), "How slowly the gate closes");
    toggle (id::gateSidechain, "Ext In", in (secInput, { 76, 252, 66, 26 }),
            "Open the gate from the external sidechain");
    // The range of 40 dB is wider than the compressor's 24 and the limiter's 12.
    placeReductionMeter (gateMeter, 40.0f, in (secInput, { 80, 290, 58, 6 }));
    modulePower (id::bypassInput, secInput, themeZelm.accent);
}

void VelmorinAudioProcessorEditor::addBandRow (Area section, const BandTable& bands, juce::Colour colour, bool cut)
{
    // Five columns of 54 take 270 of the section's 284, which leaves 7 on either side. A sixth
    // band would not fit without narrower columns.
    auto column = in (section, { 7, 58, 54, 86 });

    for (const auto& band : bands)
    {
        auto* gain = knob (band.gainId, band.name, column, cut ? "Cut" : "Boost");
        tint (gain, colour);

        // A cut rests at the upper end of its range, so its arc starts there; a boost rests at the
        // lower end and keeps the usual arc.
        if (cut)
            drawArcFromEnd (gain);

        // The frequency knob sits in the same column, 132 below the gain, in a paler shade of the
        // section's colour.
        tint (knob (band.freqId, "Freq", column.translated (0, 132), "Frequency"),
              colour.withMultipliedSaturation (0.55f));
        column.translate (column.getWidth(), 0);
    }
}

void VelmorinAudioProcessorEditor::addDynamicsSection()
{
    placeReductionMeter (compMeter, 24.0f, in (secDynamics, { 14, 36, 200, 6 }));
    drawArcFromEnd (
        knob (id::compThreshold, "Threshold", in (secDynamics, { 8, 47, 72, 98 }), "Level where compression starts"));
    knob (id::compRatio, "Ratio", in (secDynamics, { 78, 47, 72, 98 }), "How firmly it compresses");
    knob (id::compDensity, "Density", in (secDynamics, { 148, 47, 72, 98 }), "Saturation, level-compensated");

    auto* attack = knob (id::compAttack, "Attack", in (secDynamics, { 8, 155, 72, 96 }), "How fast it clamps down");
    auto* release = knob (id::compRelease, "Release", in (secDynamics, { 78, 155, 72, 96 }), "How fast it lets go");
    // The link works on the two knobs, so both must exist by now. It reads the parameter that the
    // "Link" toggle below switches.
    timesLink.emplace (*attack, *release, tsq::RawParameter (apvts, id::linkDynamics));

    toggle (id::linkDynamics, "Link", in (secDynamics, { 152, 170, 64, 26 }),
            "Moving one time moves the other the opposite way");
    toggle (id::compSidechain, "Ext In", in (secDynamics, { 152, 202, 64, 26 }),
            "Compress from the external sidechain");
    // Leaves room above for the "Signal order" caption, which paintCanvas() writes from 260 to
    // 278.
    place (routing, in (secDynamics, { 10, 281, 208, 28 }));
    modulePower (id::bypassDynamics, secDynamics, themeZelm.accent);
}

void VelmorinAudioProcessorEditor::addOutputSection()
{
    // A full-width row at the given height, with 14 free on both sides of the section's 150.
    const auto row = [] (int y) { return in (secOutput, { 14, y, 122, 28 }); };

    knob (id::outputGain, "Output", in (secOutput, { 30, 36, 90, 110 }), "Final level, before the limiter");
    tint (toggle (id::limiterOn, "Limiter", row (162), "Keeps peaks under -0.3 dBFS"), red);
    limitMeter.colour = red;
    // Borrows the row's position and width but only 6 of its height, to fit between the limiter's
    // toggle, which ends at 190, and the next one at 212.
    placeReductionMeter (limitMeter, 12.0f, row (195).withHeight (6));
    tint (toggle (id::autoLevel, "Auto Level", row (212), "Matches loudness with the input"), cyan);
    toggle (id::phaseInvert, "Phase", row (246), "Inverts polarity");
    tint (toggle (id::deltaListen, "Delta", row (280), "Hear only what the strip changes"), pink);
    modulePower (id::bypassOutput, secOutput, themeZelm.accent);
}

void VelmorinAudioProcessorEditor::modulePower (const juce::String& paramID, Area section, juce::Colour colour)
{
    // Measured from the right edge, so the switch sits in the same corner in wide and narrow
    // sections. It has no text of its own.
    auto* power = toggle (paramID, {}, in (section, { section.getWidth() - 34, 7, 24, 24 }), "Module on / off");
    power->getProperties().set (tsq::style::power, true);
    // With the bypass at false, the switch is shown as on.
    power->getProperties().set (tsq::style::inverted, true); // The parameter is a bypass.
    tint (power, colour);
}

void VelmorinAudioProcessorEditor::placeReductionMeter (tsq::MeterStrip& meter, float rangeDb, Area bounds)
{
    // Set before the meter is placed, so that it already has its mode and range by then.
    meter.reduction = true;
    meter.rangeDb = rangeDb;
    place (meter, bounds);
}

void VelmorinAudioProcessorEditor::paintCanvas (juce::Graphics& g)
{
    const auto drawSection = [&] (Area section, const char* name, juce::Colour colour)
    {
        drawPanel (g, section, {});
        g.setColour (colour);
        g.setFont (look.fonts->get (19.0f, true));
        // The title starts at 14 and ends 36 before the right edge, 2 short of the power switch.
        g.drawText (name, in (section, { 14, 8, section.getWidth() - 50, 22 }), juce::Justification::centredLeft);
    };

    drawSection (secInput, "Input", themeZelm.text);
    drawSection (secPurify, "Purify", cyan.darker (0.15f));
    drawSection (secDynamics, "Dynamics", themeZelm.text);
    drawSection (secHigh, "Highlighter", pink);
    drawSection (secOutput, "Output", themeZelm.text);

    g.setColour (themeZelm.textDim);
    g.setFont (look.fonts->get (14.0f, false));
    g.drawText ("Signal order", in (secDynamics, { 12, 260, 120, 18 }), juce::Justification::centredLeft);
}

void VelmorinAudioProcessorEditor::tick()
{
    eqScreen.tick();

    // These two show levels, the three after them the reduction in dB that the gate, compressor
    // and limiter report.
    inMeter.update (velmorin.getInputModule().peakDb);
    outMeter.update (velmorin.getOutputModule().peakDb);
    gateMeter.update (velmorin.getInputModule().gateReductionDb);
    compMeter.update (velmorin.getDynamicsModule().gainReductionDb);
    limitMeter.update (velmorin.getOutputModule().limiterReductionDb);
}
