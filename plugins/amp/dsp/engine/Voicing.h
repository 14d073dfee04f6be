#pragma once

#include "plugins/amp/dsp/engine/Controls.h"
#include "plugins/amp/dsp/engine/ToneStack.h"

namespace amp
{
/** What sets one amplifier model apart, other than the wiring of its preamp. */
struct Voicing
{
    /** Linear gains: with the knob down, what turning it up adds, and what leads the treble around it. */
    struct GainKnob
    {
        float least, range, bright = 0.0f;
        bool isLinear = false; // Otherwise an audio taper.
    };

    struct BassEq
    {
        double rangeDb = 0.0, midHz = 0.0, midOffsetDb = 0.0;
    };

    struct Speaker
    {
        double presenceHz, depthHz, resonanceHz;
    };

    GainKnob gainKnob;
    const ToneStack::Components* toneStack = nullptr; // Guitars only.
    BassEq bassEq {};                                 // Basses only.
    float preampOutputGain;                           // From plate volts to the power stage's scale.
    bool isSolidState = false;
    float fullSag = 0.0f; // The share of the supply lost at full load, with the sag knob up.
    Speaker speaker;
    float headroomDb = 0.0f; // The clean models are not squashed, so their peaks need room.
};

const Voicing& voicingOf (Model) noexcept;
} // namespace amp
