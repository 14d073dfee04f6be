#include "plugins/eq/ui/GraphGrid.h"

#include "plugins/eq/ui/GraphGeometry.h"
#include "shared/ui/Look.h"
#include "shared/ui/Screen.h"

namespace eq
{
namespace
{
constexpr std::array linesHz { 30, 50, 100, 200, 300, 500, 1000, 2000, 3000, 5000, 10000 };
constexpr std::array linesDb { -18, -12, -6, 0, 6, 12, 18 };
constexpr juce::uint8 zeroLineAlpha = 0x42;
} // namespace

GraphGrid::GraphGrid()
{
    setInterceptsMouseClicks (false, false);
    setBufferedToImage (true);
}

void GraphGrid::paint (juce::Graphics& g)
{
    const GraphGeometry geometry (getLocalBounds());
    const auto trace = tsq::themeOf (*this).trace;

    tsq::paintScreen (g, *this);
    tsq::clipToScreen (g, *this);
    g.setFont (tsq::mediumFont (*this, 14.0f));
    tsq::paintFrequencyGrid (g, *this, { geometry.width }, 0.0f, geometry.plotHeight, linesHz);

    for (const auto db : linesDb)
    {
        const auto y = geometry.yFor (static_cast<float> (db));
        g.setColour (trace.withAlpha (db == 0 ? zeroLineAlpha : tsq::gridLineAlpha));
        g.fillRect (0.0f, y, geometry.width, 1.0f);

        if (db != 0)
        {
            g.setColour (trace.withAlpha (tsq::gridLabelAlpha));
            g.drawText ((db > 0 ? "+" : "") + juce::String (db),
                        juce::Rectangle (geometry.width - 32.0f, y - 7.0f, 26.0f, 14.0f),
                        juce::Justification::centredRight, false);
        }
    }
}
} // namespace eq
