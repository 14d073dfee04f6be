#pragma once

#include "plugins/eq/dsp/BandSettings.h"

namespace eq
{
/** One sample of both channels. A mono signal is on the left, with silence on the right. */
struct Frame
{
    Frame operator+ (Frame other) const noexcept { return { left + other.left, right + other.right }; }
    Frame operator- (Frame other) const noexcept { return { left - other.left, right - other.right }; }
    Frame operator* (double gain) const noexcept { return { left * gain, right * gain }; }

    double left = 0.0, right = 0.0;
};

/** What is handed from band to band for one sample. */
struct BusFrame
{
    Frame input;            // Solo listens here, so the other bands do not colour it.
    Frame chain;            // The input after the bands so far.
    Frame solo;             // The sum of the soloed regions.
    double soloLevel = 0.0; // How far that sum has replaced the chain.
};

struct ChannelMatrix
{
    Frame operator() (Frame x) const noexcept { return fromLeft * x.left + fromRight * x.right; }

    Frame fromLeft, fromRight;
};

/** A target as the share of each channel that it stands for: the mid is (M, M), the side (S, -S), the left (L, 0).
    A band filters that share and leaves the rest, so nothing is encoded or decoded. */
struct Route
{
    ChannelMatrix part;
    ChannelMatrix audition; // As solo plays it.
};

constexpr Route routeFor (BandTarget target, bool isMono) noexcept
{
    constexpr ChannelMatrix both { { 1.0, 0.0 }, { 0.0, 1.0 } };
    constexpr ChannelMatrix mid { { 0.5, 0.5 }, { 0.5, 0.5 } };
    constexpr ChannelMatrix side { { 0.5, -0.5 }, { -0.5, 0.5 } };
    constexpr ChannelMatrix centredSide { { 0.5, 0.5 }, { -0.5, -0.5 } };
    constexpr ChannelMatrix left { { 1.0, 0.0 }, { 0.0, 0.0 } };
    constexpr ChannelMatrix right { { 0.0, 0.0 }, { 0.0, 1.0 } };

    constexpr std::array<Route, numTargets> routes {
        { { both, both }, { mid, mid }, { side, centredSide }, { left, left }, { right, right } }
    };

    if (isMono) // A single channel is all mid, and has neither side nor right.
        target = target == BandTarget::Side || target == BandTarget::Right ? BandTarget::Right : BandTarget::Left;

    return routes[static_cast<int> (target)];
}
} // namespace eq
