#pragma once

namespace tsq
{
/** How much of a level's excess over a threshold a compressor acts on: none below the knee, all of it above, and a
    parabola between them (Giannoulis, Massberg and Reiss, 2012). The knee is wider than zero. A NaN stays one. */
template <typename Float>
Float softKneeDb (Float overDb, Float kneeDb) noexcept
{
    const auto halfKneeDb = kneeDb / 2;

    if (overDb <= -halfKneeDb)
        return 0;

    return overDb < halfKneeDb ? (overDb + halfKneeDb) * (overDb + halfKneeDb) * (1 / (2 * kneeDb)) : overDb;
}
} // namespace tsq
