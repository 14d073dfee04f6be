#pragma once

#include "shared/dsp/EchoSaturation.h"
#include "shared/dsp/OnePole.h"

namespace tsq
{
/** In the order of the choices that select them. */
enum class EchoMedium
{
    tape,
    analog,
    digital
};

/** The tone filter and saturation in one channel of an echo's loop. */
class EchoColour
{
public:
    void prepare (double rate) noexcept
    {
        bucket.prepare (rate);
        reset();
    }

    void reset() noexcept
    {
        firstTone.reset();
        forgetStagesUnusedBy (EchoMedium::digital);
    }

    /** A stage that stands still would keep its last signal, and let it out as a click when its medium returns. */
    void forgetStagesUnusedBy (EchoMedium medium) noexcept
    {
        if (medium != EchoMedium::tape)
            tape.reset();

        if (medium != EchoMedium::analog)
        {
            secondTone.reset();
            bucket.reset();
        }
    }

    float process (float x, EchoMedium medium, float toneWeight) noexcept
    {
        firstTone.weight = secondTone.weight = toneWeight;
        const auto toned = firstTone.lowPass (x);

        if (medium == EchoMedium::tape)
            return tape.process (toned);

        return medium == EchoMedium::analog ? bucket.process (secondTone.lowPass (toned)) : toned;
    }

private:
    OnePole firstTone, secondTone;
    TapeSaturation tape;
    BucketSaturation bucket;
};
} // namespace tsq
