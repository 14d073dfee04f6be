#include "plugins/amp/dsp/engine/Curves.h"

namespace amp
{
namespace
{
constexpr double piecesPerKnee = 5.0; // The table then ends 25 knees out, where no rounding is left.
}

SoftPlus::SoftPlus (double knee) : piecesPerUnit (static_cast<float> (piecesPerKnee / knee))
{
    for (int index = 0; index < std::ssize (pieces); ++index)
    {
        const auto at = [&] (double t) { return knee * std::log1p (std::exp (-(index + t) / piecesPerKnee)); };
        const auto y0 = at (0.0), y1 = at (1.0 / 3.0), y2 = at (2.0 / 3.0), y3 = at (1.0);

        // Lagrange's cubic through those four points.
        pieces[index] = { static_cast<float> (y0), static_cast<float> (-5.5 * y0 + 9.0 * y1 - 4.5 * y2 + y3),
                          static_cast<float> (9.0 * y0 - 22.5 * y1 + 18.0 * y2 - 4.5 * y3),
                          static_cast<float> (4.5 * (y3 - y0) + 13.5 * (y1 - y2)) };
    }
}
} // namespace amp
