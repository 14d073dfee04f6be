#pragma once

#include "plugins/amp/dsp/engine/CleanLows.h"
#include "plugins/amp/dsp/engine/Compressor.h"
#include "plugins/amp/dsp/engine/ControlSmoother.h"
#include "plugins/amp/dsp/engine/Controls.h"
#include "plugins/amp/dsp/engine/GraphicEq.h"
#include "plugins/amp/dsp/engine/InputFilter.h"
#include "plugins/amp/dsp/engine/ModelFade.h"
#include "plugins/amp/dsp/engine/NoiseGate.h"
#include "plugins/amp/dsp/engine/PedalStage.h"
#include "plugins/amp/dsp/engine/PowerAmp.h"
#include "plugins/amp/dsp/engine/Preamp.h"
#include "plugins/amp/dsp/engine/SpeakerLoad.h"

#include <vector>

namespace amp
{
/** The mono amplifier, from the gate to the speaker's load. It runs on the oversampled signal.

    The controls are updated every 16 host samples, wherever the blocks end. Between two updates the signal passes
    through one stage after the other.
*/
class Engine
{
public:
    /** Ends with a reset. The engine runs at hostRate times oversamplingFactor. */
    void prepare (double hostRate, int oversamplingFactor);

    /** Returns every signal state to rest. The next block starts at its controls instead of gliding there. */
    void reset() noexcept;

    /** In place, on any number of oversampled samples. */
    void process (float* samples, int numSamples, Model wantedModel, const Controls&) noexcept;

    // The readings after the last block, for the audio thread to publish.
    float getSupply() const noexcept { return powerAmp.getSupply(); }
    float getGateGain() const noexcept { return gate.getGain(); }
    float getCompReductionDb() const noexcept { return compressor.getReductionDb(); }

    /** The gain in dB that keeps the loudness the same for all models and settings of gain and master. */
    static float level (Model, float gain, float master) noexcept;

private:
    void updateControls (Model wantedModel, const Controls&) noexcept;
    void switchTo (Model) noexcept;
    void configureStages() noexcept;
    void runStages (float* samples, int numSamples) noexcept;

    NoiseGate gate;
    Compressor compressor;
    InputFilter inputFilter;
    PedalStage pedal;
    Preamp preamp;
    CleanLows cleanLows;
    GraphicEqStage graphicEq;
    PowerAmp powerAmp;
    SpeakerLoad speaker;
    float levelGain = 1.0f;
    ModelFade fade;

    std::vector<float> lows;
    ControlSmoother smoother;
    Model model = Model::guitarClean;
    int updateInterval = 0;
    int samplesToNextUpdate = 0;
    bool snap = true;
};
} // namespace amp
