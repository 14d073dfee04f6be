/*
 * Runs the engine block by block and writes the gains that hide a change of style. prepare() comes
 * first, since it sets the fade's length; setTargets() only notes the style wanted, and process()
 * switches to it once the gain has come down.
 */
#include "plugins/reverb/dsp/Tank.h"

#include <algorithm>
#include <cmath>

namespace reverb
{
void Tank::prepare (double sampleRate, const Settings& settings)
{
    constexpr double fadeSeconds = 0.03;
    fadePosition = fadeFrames = static_cast<int> (std::ceil (fadeSeconds * sampleRate));

    engine.prepare (sampleRate);
    setTargets (settings);
    engine.setStyle (wantedStyle);
    engine.skipFadeIn();
}

void Tank::setTargets (const Settings& settings) noexcept
{
    wantedStyle = settings.style;
    engine.setControls ({ .size = settings.sizePercent,
                          .damping = settings.dampingPercent,
                          .freeze = settings.isFrozen ? 1.0f : 0.0f });
}

void Tank::process (float* left, float* right, float* styleGains, int numSamples) noexcept
{
    const auto gainPerFrame = 1.0f / static_cast<float> (fadeFrames);
    int done = 0;

    if (wantedStyle != engine.getStyle())
    {
        // With fadeFrames at 4, the gains fall 3/4, 2/4, 1/4 here, then go 0, 1/4, 2/4 and on
        // after the switch. fadePosition carries over, so a fade may span several blocks.
        for (; done < numSamples && fadePosition > 1; ++done)
            styleGains[done] = gainPerFrame * static_cast<float> (--fadePosition);

        engine.process (left, right, done);

        if (done == numSamples)
            return;

        engine.setStyle (wantedStyle);
        fadePosition = -1; // The new style's first frame is the silent one.
    }

    engine.process (left + done, right + done, numSamples - done);

    for (int i = done; i < numSamples; ++i)
        styleGains[i] = gainPerFrame * static_cast<float> (std::min (fadePosition + 1 + i - done, fadeFrames));

    fadePosition = std::min (fadePosition + numSamples - done, fadeFrames);
}
} // namespace reverb
