/*
 * Builds the amplifier page from knobs, switches, views and meters at fixed positions, and keeps
 * it in step with the processor. The constructor calls one add method for each group of controls,
 * and paint draws the panels behind them from coordinates of its own, so moving a group means
 * changing both places. After that, tick does the recurring work: it reads the model and the
 * cabinet choice, shows or hides what depends on them, and refreshes the views, meters and level
 * capture. Pointers to a few knobs are kept for those later changes.
 */
#include "plugins/amp/ui/AmpPage.h"

#include "shared/dsp/Numeric.h"

namespace amp
{
namespace
{
/** The knobs of the middle row all have one size. */
juce::Rectangle<int> middleRow (int x) { return { x, 392, 72, 98 }; }
} // namespace

AmpPage::AmpPage (tsq::EditorBase& owner, KyrrelAudioProcessor& p) : Page (owner), processor (p)
{
    place (modelSelector, { 20, 60, 520, 86 });
    addInput();
    addViews();
    addDynamics();
    addPedal();
    addCabinet();
    addAmplifier();
    addCuts();
    place (messageLine, { 130, 529, 660, 20 });
}

void AmpPage::addInput()
{
    knob (id::input, "Input", { 562, 60, 66, 86 }, "Level into the amp. Use Set Level once per instrument");
    knob (id::tight, "Tight", { 636, 60, 66, 86 },
          "Removes lows before the distortion: raise it for fast, down-tuned riffs");

    place (setLevelButton, { 722, 70, 110, 30 },
           "Click and play as hard as you will on the track for 5 seconds. "
           "It sets Input so the amp reacts like the real one");
    // Only starts the capture; tick carries it on and updates the button's text.
    setLevelButton.onClick = [this] { levelCapture.start(); };

    // The target mark in paint is placed from this meter's bounds, so it follows if the meter
    // moves.
    place (inputMeter, { 722, 120, 324, 8 });
}

void AmpPage::addViews()
{
    // The speaker and the IR view share a corner, as showCabinet leaves only one of them visible.
    // It also moves the left edge of toneView to fit.
    place (speaker, { 20, 156, 214, 186 });
    place (irView, { 20, 156, 400, 186 });
    place (toneView, { 244, 156, 816, 186 });

    // A file dropped on either view is loaded, so an IR can be brought in while the built-in
    // speaker is showing.
    speaker.onFileDropped = irView.onFileDropped = [this] (const juce::File& file) { irFiles.load (file); };
    irView.onStep = [this] (int direction) { irFiles.step (direction); };
}

void AmpPage::addDynamics()
{
    toggle (id::gateOn, "Gate", { 32, 360, 150, 26 }, "Silences hum between notes");
    toggle (id::compOn, "Comp", { 190, 360, 78, 26 },
            "Evens out soft and loud notes before the amp. Best on clean sounds");
    knob (id::gate, "Threshold", middleRow (32),
          "Anything quieter than this is silenced. Raise it until the hum stops between notes");
    knob (id::gateRelease, "Release", middleRow (110),
          "How fast it closes: short for staccato riffs, long to let notes ring");
    knob (id::comp, "Amount", middleRow (193), "How much it evens out. Volume stays about the same");

    // These two show how much level is taken away, not the level itself, each over its own range
    // in dB.
    gateMeter.reduction = compMeter.reduction = true;
    gateMeter.rangeDb = 30.0f;
    compMeter.rangeDb = 18.0f;
    place (gateMeter, { 32, 496, 150, 6 });
    place (compMeter, { 190, 496, 78, 6 });
}

void AmpPage::addPedal()
{
    // Indexed by the tab number, so there has to be a label for every pedal type, in the same
    // order.
    static constexpr std::array driveLabels { "Drive", "Fuzz", "Distortion" }; // By pedal type.

    place (pedalTypeTabs, { 296, 358, 204, 30 },
           "808 tightens, Bender is a thick vintage fuzz, Rodent is raw and aggressive");
    unitPower (id::pedal, "Pedal", { 508, 359, 28, 28 });
    // Kept because the knob is renamed when the pedal type changes.
    auto* pedalDriveKnob = knob (id::pedalDrive, "Drive", middleRow (300), "Pedal distortion");
    knob (id::pedalTone, "Tone", middleRow (380), "Pedal brightness");
    knob (id::pedalLevel, "Level", middleRow (460),
          "How hard the pedal hits the amp. For tight metal: low Drive, high Level");

    // Captures the pointer by value, since the local variable is gone when the handler runs. The
    // labels are static and need no capture.
    pedalTypeTabs.onChange = [pedalDriveKnob] (int type) { relabel (*pedalDriveKnob, driveLabels[type]); };
    // Has to follow the assignment of onChange, or the handler would miss this first update.
    pedalTypeTabs.sendInitialUpdate();
}

void AmpPage::addCabinet()
{
    place (cabBox, { 568, 394, 154, 30 });

    place (openIrButton, { 568, 434, 154, 30 },
           "Load your own cabinet IR (wav, aiff, flac). It is saved inside the session");
    openIrButton.onClick = [this] { irFiles.chooseIR(); };

    // Both pointers are kept for showCabinet, which hides these knobs while the user's own IR is
    // in use.
    micKnob = knob (id::mic, "Mic", middleRow (736), "Centre of the cone is bright, the edge is dark");
    distanceKnob =
        knob (id::distance, "Distance", middleRow (814), "Close has more lows; further has more cabinet and floor");
    knob (id::room, "Room", middleRow (892), "Air around the cabinet. A little brings a DI recording to life");
    knob (id::output, "Output", middleRow (976), "Final level");
    place (outputMeter, { 568, 496, 480, 6 });
}

void AmpPage::addAmplifier()
{
    // Columns are 86 apart and 82 wide, leaving gaps of 4. The ninth runs from 716 to 798, just
    // inside the panel that ends at 806.
    const auto column = [] (int index) { return Bounds (28 + 86 * index, 556, 82, 124); };

    knob (id::gain, "Gain", column (0), "Preamp gain. Volume stays about the same, so you hear the character");
    knob (id::bass, "Bass", column (1),
          "Tone stack bass. On guitar amps the three controls interact, like the real circuit");
    knob (id::mid, "Mid", column (2), "Tone stack mids");
    knob (id::treble, "Treble", column (3), "Tone stack treble");
    knob (id::presence, "Presence", column (4), "Top end of the power amp");
    knob (id::depth, "Depth", column (5), "Low resonance of the power amp and speaker");
    knob (id::master, "Master", column (6), "How hard the power tubes work: more push, compression and bloom");
    knob (id::sag, "Sag", column (7),
          "How much the amp gives in when you hit hard. Low is tight and fast for riffs; "
          "high breathes and blooms for leads and blues");
    // Kept so that tick can disable it on guitar models.
    cleanLowsKnob = knob (id::cleanLows, "Clean Lows", column (8),
                          "Bass amps only: keeps the low end clean and steady under the distortion");
}

void AmpPage::addCuts()
{
    toggle (id::lowCutOn, "Low Cut", { 826, 554, 108, 26 },
            "Removes everything below the frequency, leaving room for bass and kick");
    toggle (id::highCutOn, "High Cut", { 940, 554, 108, 26 },
            "Removes everything above the frequency, leaving room for cymbals and vocals");
    knob (id::lowCut, "Low", { 824, 586, 72, 98 }, "Low cut frequency");
    knob (id::highCut, "High", { 901, 586, 72, 98 }, "High cut frequency");
    knob (id::fizz, "De-Fizz", { 978, 586, 72, 98 },
          "Softens the harsh hiss around 4 kHz. Too much also hides the pick attack");
}

void AmpPage::tick()
{
    modelSelector.tick();
    // Read afresh on each tick, so a model changed from outside this page is picked up too.
    cleanLowsKnob->setEnabled (isBass (processor.params.getModel()));
    showCabinet (processor.params.getCabSelection().choice == CabChoice::yourIR);

    speaker.tick();
    irView.tick();
    toneView.tick();
    updateMeters();

    // Comes before the button's text is fetched, so the text shows the state after this step.
    levelCapture.tick();
    setLevelButton.setButtonText (levelCapture.buttonText());
    messageLine.tick();
}

void AmpPage::showCabinet (bool irMode)
{
    constexpr int gap = 10;

    irView.setVisible (irMode);
    speaker.setVisible (! irMode);
    micKnob->setVisible (! irMode);
    distanceKnob->setVisible (! irMode);
    // Only the left edge moves; the right one stays at 1060. Beside the speaker the view starts at
    // 234 + 10 = 244 and is 816 wide, beside the IR view it starts at 430 and is 630 wide.
    toneView.setBounds (toneView.getBounds().withLeft ((irMode ? irView.getRight() : speaker.getRight()) + gap));
}

void AmpPage::updateMeters()
{
    inputMeter.updateFromPeak (processor.inputLevel);
    outputMeter.updateFromPeak (processor.outputLevel);
    // The gate reports a linear gain, so it is converted and its sign turned: a gain of 0.1 is -20
    // dB and shows as 20 dB of reduction. The compressor's value is passed on as it is.
    gateMeter.update (-tsq::gainToDb (processor.gateGain));
    compMeter.update (processor.compReduction);
}

void AmpPage::paint (juce::Graphics& g)
{
    const auto& theme = tsq::themeOf (*this);

    // These rectangles repeat the layout of the add methods by hand.
    editor.drawPanel (g, { 550, 60, 510, 86 }, {});
    editor.drawPanel (g, { 20, 352, 256, 160 }, {});
    editor.drawPanel (g, { 286, 352, 260, 160 }, {});
    editor.drawPanel (g, { 556, 352, 504, 160 }, "Cabinet");
    editor.drawPanel (g, { 20, 522, 786, 168 }, "Amplifier");
    editor.drawPanel (g, { 816, 522, 244, 168 }, "Cuts");

    g.setColour (theme.outline);
    // Sits in the gap between the gate's controls, which end at 182, and the compressor's, which
    // begin at 190.
    g.fillRect (185, 364, 1, 124); // Between gate and compressor.

    g.setColour (theme.textDim);
    g.setFont (tsq::mediumFont (*this, 14.5f));
    g.drawText ("Aim for peaks around the mark", 846, 76, 200, 18, juce::Justification::centredRight);

    const auto meter = inputMeter.getBounds().toFloat();
    // The right end of the meter stands for 0 dB. A target of -12 dB on a range of 60 dB, for
    // instance, would fall at 1 - 12 / 60 = 0.8 of the width.
    const auto markX =
        meter.getRelativePoint (1.0f + LevelCapture::targetPeakDb / tsq::MeterStrip::levelRangeDb, 0.0f).x;
    g.setColour (theme.accent);
    // Two pixels wide and centred on markX, ending two pixels above the meter.
    g.fillRect (markX - 1.0f, meter.getY() - 8.0f, 2.0f, 6.0f);
}
} // namespace amp
