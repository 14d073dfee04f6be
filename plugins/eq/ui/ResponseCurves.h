#pragma once

#include "plugins/eq/ui/GraphGeometry.h"
#include "shared/dsp/Biquad.h"

namespace eq
{
/** A band as the graph shows it. */
struct ShownBand
{
    BandSettings settings;
    float reductionDb = 0.0f;
};

/** The response of the selected band, that band's at full reduction, and the sum of all that are on, whatever their
    targets. A curve is evaluated again only when its filter has changed. */
class ResponseCurves
{
public:
    void update (const PerBand<ShownBand>& bands, int selectedBand, const GraphGeometry& newGeometry,
                 double newSampleRate);
    void paint (juce::Graphics& g, juce::Colour bandColour) const;

private:
    struct Curve
    {
        tsq::BiquadCoeffs coeffs;
        std::vector<float> db; // One for each column, or empty before the first evaluation.
    };

    void layOutColumns();
    const std::vector<float>& evaluate (Curve& curve, const BandSettings& settings, float reductionDb) const;
    juce::Path pathThrough (const std::vector<float>& db) const;

    GraphGeometry geometry;
    double sampleRate = 0.0;
    std::vector<double> columnsHz;

    PerBand<Curve> current;
    Curve fullRange;

    juce::Path bandArea, rangeDashes, sumLine;
    bool selectedIsOn = false;
};
} // namespace eq
