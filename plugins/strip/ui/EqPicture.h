#pragma once

#include "plugins/strip/Parameters.h"
#include "shared/processor/TessaroProcessor.h"
#include "shared/ui/FrequencyAxis.h"

namespace strip
{
/** Where frequencies and gains lie on the equaliser screen. Painting and dragging share it. */
struct EqAxes
{
    static constexpr float rangeDb = 20.0f, marginPx = 12.0f;

    explicit EqAxes (const juce::Component& screen)
        : frequency { .width = static_cast<float> (screen.getWidth()) },
          height (static_cast<float> (screen.getHeight()))
    {
    }

    float yFor (float gainDb) const { return height / 2.0f - gainDb * pixelsPerDb(); }
    float gainDbAt (float y) const { return (height / 2.0f - y) / pixelsPerDb(); }
    float pixelsPerDb() const { return (height / 2.0f - marginPx) / rangeDb; }

    tsq::FrequencyAxis frequency;
    float height;
};

/** All that the screen shows of the two equalisers. While it stays equal, there is nothing to repaint. */
struct EqPicture
{
    struct Band
    {
        juce::Point<float> positionOn (const EqAxes& axes) const
        {
            return { axes.frequency.xFor (freqHz), axes.yFor (gainDb) };
        }

        bool operator== (const Band&) const = default;

        const BandInfo* info = nullptr;
        bool cut = false;     // Purify's, or else Highlighter's.
        bool isActive = true; // Its module is not bypassed.
        float freqHz = 1000.0f, gainDb = 0.0f;
    };

    bool operator== (const EqPicture&) const = default;

    std::array<Band, 2 * numBands> bands;
    double sampleRate = TessaroProcessor::rateBeforePrepare;
};

/** Each equaliser's response as an area from the 0 dB line, and their sum as a line. */
struct EqCurves
{
    EqCurves (const EqPicture& picture, const EqAxes& axes);

    juce::Path purify, highlighter, sum;
};
} // namespace strip
