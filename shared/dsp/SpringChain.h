#pragma once

#include <vector>

namespace tsq
{
/** The chirp of a reverb spring, in stereo: seventy allpasses in series, each a few samples long. */
class SpringChain
{
public:
    void prepare (double sampleRate);
    void reset() noexcept;
    void process (float* left, float* right, int numSamples) noexcept;

private:
    std::vector<float> memory; // By stage, then by position in the stage, then by channel.
    int stageLength = 1;
    int position = 0;
};
} // namespace tsq
