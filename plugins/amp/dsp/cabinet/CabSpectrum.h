#pragma once

#include "plugins/amp/dsp/cabinet/CabModel.h"

namespace amp
{
/** The level that a built-in cabinet's direct sound should have at each frequency: its coarse outline, the resonances
    of cone and box, and the colour of the microphone's place. */
class CabSpectrum
{
public:
    struct Mode
    {
        double freq, q, gainDb;
    };

    CabSpectrum (const CabModel::Shape& shape, float micPosition, float micDistance);

    double levelDb (double hz) const noexcept { return outlineDb (hz) + resonancesDb (hz) + microphoneDb (hz); }

    /** Irregular, but the same every time. */
    static std::vector<Mode> modesOf (const CabModel::Shape& shape);

private:
    struct Knot
    {
        double octave, db, dbPerOctave;
    };

    static std::vector<Knot> knotsOf (const CabModel::Shape& shape);

    double outlineDb (double hz) const noexcept;
    double resonancesDb (double hz) const noexcept;
    double microphoneDb (double hz) const noexcept;

    const std::vector<Knot> knots;
    const std::vector<Mode> modes;
    const double mic, distance;
};
} // namespace amp
