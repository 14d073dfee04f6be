#pragma once

#include "plugins/amp/dsp/cabinet/CabConvolver.h"
#include "plugins/amp/dsp/cabinet/CabSelection.h"
#include "plugins/amp/dsp/cabinet/UserIR.h"

#include <atomic>

namespace amp
{
/** The cabinet stage: builds the response that is asked for, plays it, and fades to the direct signal without one. */
class Cabinet
{
public:
    /** The selected response is in effect from the first sample. */
    void prepare (double sampleRate, int maxBlock, const CabSelection& selection, const UserIR& userIR);
    void reset() noexcept { convolver.reset(); }

    /** Rebuilds the response if anything that shapes it has changed. Any thread, but not in real time. */
    void update (const CabSelection& selection, const UserIR& userIR);

    /** Mono, in place. Real-time unless offline, where an update is heard by the end of the next block. */
    void process (float* samples, int numSamples, const CabSelection& selection, bool isOffline);

    /** Of the response that was built last. Waits for a build. */
    CabCurve getCurve() const;

    /** Changes whenever the curve does. */
    int getCurveGeneration() const noexcept { return curveGeneration; }

private:
    /** All that shapes a response. */
    struct Key
    {
        int cab = noCab;
        int micPercent = 0, distancePercent = 0;
        juce::String irId;
        bool isForBass = false;

        bool operator== (const Key&) const = default;
    };

    static Key keyFor (const CabSelection& selection, const UserIR& userIR);
    static CabResponse makeCab (const Key& key, const UserIR& userIR);
    float shareFor (const CabSelection& selection) const noexcept;

    juce::CriticalSection cabLock; // Guards builds, the key and the curve. Nothing outside is called while it is held.
    Key cabKey;
    CabCurve curve {};
    std::atomic<int> curveGeneration { 0 };
    std::atomic<bool> noIrName { true };

    CabConvolver convolver;
    std::vector<float> diBuffer;
    juce::SmoothedValue<float> cabMix;
};
} // namespace amp
