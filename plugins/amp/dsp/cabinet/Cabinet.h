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
    void prepare (double sampleRate, int maxBlock, const CabSelection& selection);
    void reset() noexcept { convolver.reset(); }

    /** Rebuilds the response if anything that shapes it has changed, with the user's response as it was last kept.
        Any thread, but not in real time. */
    void update (const CabSelection& selection);

    /** Mono, in place. Real-time unless offline, where an update is heard by the end of the next block. */
    void process (float* samples, int numSamples, const CabSelection& selection, bool isOffline);

    /** Of the response that was built last. Waits for a build. */
    CabCurve getCurve() const;

    /** Changes whenever the curve does. */
    int getCurveGeneration() const noexcept { return curveGeneration; }

    /** Keeps the user's response as the state holds it, so that neither a build nor an editor waits for the state
        while a host saves or restores it. Not for real time. */
    void setUserIR (const UserIR& ir);

    /** Waits for a build. */
    UserIR::Label getUserIRLabel() const;

    bool hasUserIR() const noexcept { return userIRExists; }

    /** Changes whenever the label does, so that an editor copies it only then. */
    int getUserIRGeneration() const noexcept { return userIRGeneration; }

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

    // Guards builds, the key, the curve and the kept response. Nothing outside is called while it is held.
    juce::CriticalSection cabLock;
    Key cabKey;
    CabCurve curve {};
    std::atomic<int> curveGeneration { 0 };
    std::atomic<bool> noIrName { true }; // As of the last build, which is what plays.

    UserIR userIR; // As the state holds it now, which may be ahead of the build.
    std::atomic<bool> userIRExists { false };
    std::atomic<int> userIRGeneration { 0 };

    CabConvolver convolver;
    std::vector<float> diBuffer;
    juce::SmoothedValue<float> cabMix;
};
} // namespace amp
