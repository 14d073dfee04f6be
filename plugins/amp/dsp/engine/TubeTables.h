#pragma once

#include <algorithm>
#include <array>

namespace amp
{
/** The plate current of a 12AX7 on one load line, against the grid voltage. Ohms, volts and amperes throughout. */
struct TriodeTable
{
    /** With fixedBias the cathode resistor only sets the operating point, and the stage follows the cathode itself. */
    TriodeTable (double plateLoad, double supply, bool fixedBias, double cathodeResistor);

    /** Holds the first and last values beyond the table's ends. */
    double currentAt (double gridVolts) const noexcept
    {
        const auto position = std::min (std::max (0.0, (gridVolts - gridMin) * scale), double { lastPosition });
        const auto index = static_cast<int> (position);
        return current[index] + (current[index + 1] - current[index]) * (position - index);
    }

    static constexpr int lastPosition = 8190;

    double plateLoad;
    double restCurrent = 0.0;
    double biasVoltage = 0.0; // At the cathode, at rest.
    bool fixedBias;
    double gridOnset = 0.0; // Where the grid starts to draw current.
    double gridMin, gridMax;
    double scale; // Entries per volt.
    std::array<float, lastPosition + 2> current {};
};

/** The load lines of all preamps. They never change, so every instance in a process shares one set. */
struct TubeTables
{
    static constexpr double plateLoad = 100.0e3, supply = 300.0;

    TriodeTable bypassed { plateLoad, supply, true, 1500.0 };
    TriodeTable hot { plateLoad, supply, false, 820.0 };
    TriodeTable cold { plateLoad, supply, false, 10.0e3 };
    TriodeTable coldest { plateLoad, supply, false, 39.0e3 };
};
} // namespace amp
