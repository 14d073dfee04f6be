#pragma once

#include "plugins/amp/dsp/engine/TubeTables.h"

#include <cmath>

namespace amp
{
/** One inverting gain stage, volts in and out: a coupling capacitor that grid current charges, the tube on its load
    line, a cathode that may be bypassed, and a low-pass at the plate.
*/
class Triode
{
public:
    struct Spec
    {
        const TriodeTable* table = nullptr;
        double rk = 0.0;    // Cathode resistor, ohms.
        double ck = 0.0;    // Its bypass capacitor, farads; 0 for none.
        double cc = 0.0;    // Coupling capacitor, farads.
        double rg = 0.0;    // Grid leak, ohms.
        double rs = 0.0;    // What grid current charges the coupling capacitor through, ohms.
        double drive = 1.0; // From the input to the grid.
        double lowpassHz = 0.0;
    };

    /** Leaves the stage at rest. The table must outlive it. */
    void prepare (const Spec&, double sampleRate) noexcept;

    void reset() noexcept
    {
        vk = vkRest;
        vc = vcRest;
        out = 0.0;
    }

    float process (float input) noexcept
    {
        const auto coupled = input - vc;
        const auto overOnset = drive * coupled - vk;
        const auto conduction = conductionAt (overOnset);
        const auto current = currentAt (overOnset, conduction);

        vc = (vc + coupled * kLeak) + kGrid * conduction;
        vk = vk * vkKept + current * kc;
        out += ((iq - current) * table->plateLoad - out) * kOut;
        return static_cast<float> (out);
    }

private:
    /** The part of the grid voltage that draws current: a rounded max (volts, 0). */
    static double conductionAt (double overOnset) noexcept
    {
        constexpr double kneeVoltsSquared = 0.02;
        return (std::sqrt (overOnset * overOnset + kneeVoltsSquared) + overOnset) * 0.5;
    }

    double currentAt (double overOnset, double conduction) const noexcept
    {
        constexpr double lostToGridCurrent = 0.97;
        return table->currentAt ((overOnset + table->gridOnset) - lostToGridCurrent * conduction);
    }

    void settle (double rk) noexcept;

    const TriodeTable* table = nullptr;
    double drive = 1.0, kLeak = 0.0, kGrid = 0.0, kc = 0.0, vkKept = 1.0, kOut = 1.0;
    double vkRest = 0.0, vcRest = 0.0, iq = 0.0;

    double vk = 0.0; // What the grid must exceed to conduct: the cathode voltage, or the table's fixed onset.
    double vc = 0.0; // Across the coupling capacitor.
    double out = 0.0;
};
} // namespace amp
