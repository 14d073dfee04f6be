#include "plugins/eq/ui/ResponseCurves.h"

#include "plugins/eq/dsp/EqDesign.h"
#include "shared/dsp/Numeric.h"

namespace eq
{
namespace
{
constexpr float columnWidth = 2.0f;
constexpr double maxFreqRatio = 0.49;
constexpr float farOutsideDb = 2.0f * GraphGeometry::edgeDb;
constexpr juce::uint8 areaAlpha = 0x42, bypassedAreaAlpha = 0x14, dashAlpha = 0xcc;
constexpr float dashLengths[] { 5.0f, 5.0f };
} // namespace

void ResponseCurves::update (const PerBand<ShownBand>& bands, int selectedBand, const GraphGeometry& newGeometry,
                             double newSampleRate)
{
    const auto columnsMoved = newGeometry.width != geometry.width || newSampleRate != sampleRate;
    geometry = newGeometry;
    sampleRate = newSampleRate;

    if (columnsMoved)
        layOutColumns();

    const auto responseOf = [&] (int band)
    { return evaluate (current[band], bands[band].settings, bands[band].reductionDb); };

    std::vector<float> sumDb (columnsHz.size());

    for (int band = 0; band < numBands; ++band)
        if (bands[band].settings.on)
            std::ranges::transform (sumDb, responseOf (band), sumDb.begin(), std::plus());

    sumLine = pathThrough (sumDb);

    const auto& selected = bands[selectedBand].settings;
    selectedIsOn = selected.on;

    bandArea = pathThrough (responseOf (selectedBand));
    bandArea.lineTo (geometry.width + GraphGeometry::overhang, geometry.yFor (0.0f));
    bandArea.lineTo (0.0f, geometry.yFor (0.0f));
    bandArea.closeSubPath();

    rangeDashes.clear();

    if (selected.ducks())
        juce::PathStrokeType (1.4f).createDashedStroke (
            rangeDashes, pathThrough (evaluate (fullRange, selected, selected.dynamics.rangeDb)), dashLengths, 2);
}

void ResponseCurves::paint (juce::Graphics& g, juce::Colour bandColour) const
{
    const juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (0, 0, static_cast<int> (geometry.width), static_cast<int> (geometry.plotHeight));

    g.setColour (bandColour.withAlpha (selectedIsOn ? areaAlpha : bypassedAreaAlpha));
    g.fillPath (bandArea);
    g.setColour (bandColour.withAlpha (dashAlpha));
    g.fillPath (rangeDashes);
    g.setColour (juce::Colours::white);
    g.strokePath (sumLine, { 2.4f, juce::PathStrokeType::curved, juce::PathStrokeType::butt });
}

void ResponseCurves::layOutColumns()
{
    columnsHz.clear();
    current = {};
    fullRange = {};

    for (auto x = 0.0f; x <= geometry.width + GraphGeometry::overhang; x += columnWidth)
        columnsHz.push_back (std::min<double> (geometry.hzAt (x), maxFreqRatio * sampleRate));
}

const std::vector<float>& ResponseCurves::evaluate (Curve& curve, const BandSettings& settings, float reductionDb) const
{
    const auto coeffs =
        EqDesign::designBand (settings.type, sampleRate, settings.freqHz, settings.q, settings.gainDb - reductionDb);

    if (std::exchange (curve.coeffs, coeffs) != coeffs || curve.db.empty())
    {
        curve.db.clear();

        for (const auto hz : columnsHz)
            curve.db.push_back (tsq::gainToDb (static_cast<float> (coeffs.magnitudeAt (hz, sampleRate))));
    }

    return curve.db;
}

juce::Path ResponseCurves::pathThrough (const std::vector<float>& db) const
{
    const auto yOf = [&] (size_t i) { return geometry.yFor (juce::jlimit (-farOutsideDb, farOutsideDb, db[i])); };

    juce::Path path;
    path.startNewSubPath (0.0f, yOf (0));

    for (size_t i = 1; i < db.size(); ++i)
        path.lineTo (static_cast<float> (i) * columnWidth, yOf (i));

    return path;
}
} // namespace eq
