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
constexpr juce::uint8 lineAlpha = 0x12, zeroLineAlpha = 0x42, labelAlpha = 0x80;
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

    for (const auto hz : linesHz)
    {
        const auto x = geometry.xFor (static_cast<float> (hz));
        g.setColour (trace.withAlpha (lineAlpha));
        g.fillRect (x, 0.0f, 1.0f, geometry.plotHeight);
        g.setColour (trace.withAlpha (labelAlpha));
        g.drawText (tsq::frequencyGridLabel (hz), juce::Rectangle (x - 20.0f, geometry.plotHeight + 3.0f, 40.0f, 14.0f),
                    juce::Justification::centred, false);
    }

    for (const auto db : linesDb)
    {
        const auto y = geometry.yFor (static_cast<float> (db));
        g.setColour (trace.withAlpha (db == 0 ? zeroLineAlpha : lineAlpha));
        g.fillRect (0.0f, y, geometry.width, 1.0f);

        if (db != 0)
        {
            g.setColour (trace.withAlpha (labelAlpha));
            g.drawText ((db > 0 ? "+" : "") + juce::String (db),
                        juce::Rectangle (geometry.width - 32.0f, y - 7.0f, 26.0f, 14.0f),
                        juce::Justification::centredRight, false);
        }
    }
}
} // namespace eq
