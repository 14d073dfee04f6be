/*
 * Turns a snapshot of the equalisers into paths to paint. The active bands are split into a
 * cutting and a boosting response, and each is sampled every two pixels across the screen. Nothing
 * is kept between calls, so the picture and the axes alone decide the result.
 */
#include "plugins/strip/ui/EqPicture.h"

#include "shared/dsp/Numeric.h"

namespace strip
{
namespace
{
constexpr double highestShareOfRate = 0.48; // Past half the rate the curve would be mirrored.
constexpr int columnPx = 2;

/** The response of one of the two equalisers. */
class Response
{
public:
    Response (const EqPicture& picture, bool cut) : sampleRate (picture.sampleRate)
    {
        // Bypassed bands are left out. With no filter left the gain stays 1, which draws as a flat
        // line at 0 dB. An active band needs its info set, since it is followed here.
        for (const auto& band : picture.bands)
            if (band.cut == cut && band.isActive)
                filters.push_back (designBand (band.info->type, band.freqHz, band.gainDb, sampleRate));
    }

    float gainDbAt (double hz) const
    {
        auto gain = 1.0;

        // At a rate of 44100 Hz the curve is held level from 21168 Hz upwards.
        for (const auto& filter : filters)
            gain *= filter.magnitudeAt (std::min (hz, highestShareOfRate * sampleRate), sampleRate);

        return tsq::gainToDb (static_cast<float> (gain));
    }

private:
    double sampleRate;
    std::vector<tsq::BiquadCoeffs> filters;
};
} // namespace

EqCurves::EqCurves (const EqPicture& picture, const EqAxes& axes)
{
    const Response cuts (picture, true), boosts (picture, false);
    const auto zeroY = axes.yFor (0.0f);
    const auto endX = axes.frequency.width + columnPx; // Past the edge, where the ends are clipped away.

    purify.startNewSubPath (0.0f, zeroY);
    highlighter.startNewSubPath (0.0f, zeroY);

    for (auto x = 0.0f; x <= endX; x += columnPx)
    {
        const auto hz = axes.frequency.hzAt (x);
        const auto cutDb = cuts.gainDbAt (hz), boostDb = boosts.gainDbAt (hz);

        purify.lineTo (x, axes.yFor (cutDb));
        highlighter.lineTo (x, axes.yFor (boostDb));

        // The sum is stroked, so it starts on the curve itself; a start on the 0 dB line would
        // show as a vertical stroke.
        if (x > 0.0f)
            sum.lineTo (x, axes.yFor (cutDb + boostDb));
        else
            sum.startNewSubPath (x, axes.yFor (cutDb + boostDb));
    }

    for (auto* area : { &purify, &highlighter })
    {
        area->lineTo (endX, zeroY);
        area->closeSubPath();
    }
}
} // namespace strip
