#pragma once

#include "plugins/amp/dsp/engine/Controls.h"

namespace amp
{
/** In the order of the "Cabinet" parameter's choices. */
enum class CabChoice
{
    matched,
    open1x12,
    chime2x12,
    closed4x12,
    bass1x15,
    bass4x10,
    bass8x10,
    yourIR,
    off
};

inline constexpr int numCabChoices = 9;

// The active cabinet is the index of a built-in shape, or one of these.
inline constexpr int userCab = -1, noCab = -2;

/** What the parameters ask of the cabinet. */
struct CabSelection
{
    CabChoice choice = CabChoice::matched;
    Model model = Model::guitarCrunch;
    int micPercent = 0, distancePercent = 0; // Whole, so that a knob's jitter rebuilds nothing.

    constexpr int activeCab (bool hasUserIR) const noexcept
    {
        using enum CabChoice;
        constexpr CabChoice match[numModels] { open1x12, closed4x12, closed4x12, bass4x10, bass8x10, bass8x10 };
        const auto chosen = choice == matched ? match[static_cast<int> (model)] : choice;

        if (chosen == yourIR)
            return hasUserIR ? userCab : noCab;

        return chosen == off ? noCab : static_cast<int> (chosen) - static_cast<int> (open1x12);
    }
};
} // namespace amp
