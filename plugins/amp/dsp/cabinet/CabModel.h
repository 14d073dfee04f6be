#pragma once

#include "plugins/amp/dsp/cabinet/CabResponse.h"

#include <utility>

namespace amp
{
/** The built-in cabinets. None is a recording: each is synthesised from a few numbers and the microphone's place. */
struct CabModel
{
    struct Shape
    {
        std::vector<std::pair<double, double>> points; // Hz, ascending, and dB.
        int speakers;
        bool bass;
        int seed;         // Of the resonances.
        double resonance; // Their size in dB.
    };

    static constexpr int numShapes = 6;

    /** In the order of the "Cabinet" parameter's choices. */
    static const std::array<Shape, numShapes>& shapes();

    /** The microphone runs from the cone's centre (0) to its edge (1), the distance from close (0) to far (1). */
    static CabResponse synthesise (const Shape& shape, float mic, float distance);

    /** Scales to a mean power gain of 1 over the instrument's range, so that all cabinets are equally loud. */
    static void normalise (CabResponse& response, bool bass);

    CabModel() = delete;
};
} // namespace amp
