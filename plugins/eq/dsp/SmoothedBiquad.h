#pragma once

#include "plugins/eq/dsp/Routing.h"
#include "shared/dsp/Biquad.h"

#include <functional>
#include <span>
#include <utility>

namespace eq
{
/** A band designs its filters and steps its dynamics once in this many samples. */
inline constexpr int chunkSamples = 16;

/** A stereo biquad whose coefficients move in a straight line from one design to the next. The stable pairs (a1, a2)
    form a triangle, so every filter on that line is stable too. */
class SmoothedBiquad
{
public:
    bool isRunning() const noexcept { return running; }

    void start (const tsq::BiquadCoeffs& design) noexcept
    {
        current = target = design;
        running = true;
    }

    /** Forgets the signal, which would otherwise ring out when the filter starts again. */
    void stop() noexcept
    {
        state = {};
        running = gliding = false;
    }

    /** Arrives after one chunk, when settle() is due. */
    void glideTo (const tsq::BiquadCoeffs& design) noexcept
    {
        target = design;
        step = combine (target, current, [] (double to, double from) { return (to - from) / chunkSamples; });
        gliding = true;
    }

    void settle() noexcept
    {
        if (std::exchange (gliding, false))
            current = target;
    }

    /** Calls `use (frame, filter)` for each frame, which is to call `filter` with one Frame. The caller's work thus
        runs in the time that the recursion spends waiting for its own last result. */
    template <typename Use>
    void process (std::span<BusFrame> frames, Use use) noexcept
    {
        auto c = current; // Copies, since members could alias the frames and would not stay in registers.
        auto s = state;
        const auto filter = [&] (Frame x) { return Frame { s[0].process (c, x.left), s[1].process (c, x.right) }; };

        if (gliding)
        {
            for (auto& frame : frames)
            {
                c = combine (c, step, std::plus());
                use (frame, filter);
            }

            current = c;
        }
        else
        {
            for (auto& frame : frames)
                use (frame, filter);
        }

        state = s;
    }

private:
    template <typename Operation>
    static tsq::BiquadCoeffs combine (const tsq::BiquadCoeffs& x, const tsq::BiquadCoeffs& y, Operation op) noexcept
    {
        return { op (x.b0, y.b0), op (x.b1, y.b1), op (x.b2, y.b2), op (x.a1, y.a1), op (x.a2, y.a2) };
    }

    tsq::BiquadCoeffs current, target, step;
    std::array<tsq::BiquadState, 2> state;
    bool running = false, gliding = false;
};
} // namespace eq
