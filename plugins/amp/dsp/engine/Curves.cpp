#include "plugins/amp/dsp/engine/Curves.h"

namespace amp
{
namespace
{
constexpr double kneesUntilStraight = 25.0;
}

CurveTable::CurveTable (const std::function<double (double)>& curve, float end) : piecesPerUnit (numPieces / end)
{
    for (int index = 0; index <= numPieces; ++index)
    {
        const auto at = [&] (double t) { return curve ((index + t) / piecesPerUnit); };
        const auto y0 = at (0.0), y1 = at (1.0 / 3.0), y2 = at (2.0 / 3.0), y3 = at (1.0);

        // Lagrange's cubic through those four points.
        pieces[index] = { static_cast<float> (y0), static_cast<float> (-5.5 * y0 + 9.0 * y1 - 4.5 * y2 + y3),
                          static_cast<float> (9.0 * y0 - 22.5 * y1 + 18.0 * y2 - 4.5 * y3),
                          static_cast<float> (4.5 * (y3 - y0) + 13.5 * (y1 - y2)) };
    }
}

SoftPlus::SoftPlus (double knee)
    : rounding ([knee] (double x) { return knee * std::log1p (std::exp (-x / knee)); },
                static_cast<float> (kneesUntilStraight * knee))
{
}

SoftClipper::SoftClipper (double order)
    : loss ([order] (double ratio) { return std::pow (1.0 + std::pow (ratio, order), -1.0 / order); }, 1.0f)
{
}
} // namespace amp
