#pragma once

#include "plugins/eq/Parameters.h"
#include "shared/ui/FrequencyAxis.h"

namespace eq
{
/** Where frequencies and gains lie in the graph. Painting and dragging share it, so they cannot disagree. */
struct GraphGeometry
{
    static constexpr float labelRowHeight = 20.0f;
    static constexpr float edgeDb = 20.0f;  // At the top of the plot, and its negative at the bottom.
    static constexpr float overhang = 2.0f; // Filled shapes close this far outside, so that their sides do not show.

    explicit GraphGeometry (juce::Rectangle<int> bounds = {})
        : width (static_cast<float> (bounds.getWidth())),
          plotHeight (std::max (static_cast<float> (bounds.getHeight()) - labelRowHeight, 1.0f))
    {
    }

    float xFor (float hz) const { return tsq::FrequencyAxis { width }.xFor (hz); }
    float hzAt (float x) const { return tsq::FrequencyAxis { width }.hzAt (x); }

    float yFor (float db) const { return 0.5f * (1.0f - db / edgeDb) * plotHeight; }

    /** Within a band's range. */
    float gainDbAt (float y) const
    {
        return juce::jlimit (-maxGainDb, maxGainDb, (1.0f - 2.0f * y / plotHeight) * edgeDb);
    }

    float width, plotHeight;
};
} // namespace eq
