#pragma once

/** All that sets one of the compressor's styles apart from the others. */
struct CompStyle
{
    /** In the order of the style parameter's choices. */
    enum Index
    {
        punch,
        dynamic,
        smooth,
        warm,
        count
    };

    /** An index beyond the table gives the nearest row. */
    static const CompStyle& get (int index) noexcept;

    // The time knobs sweep the style's ranges exponentially.
    float attackMs (float percent) const noexcept;
    float releaseMs (float percent) const noexcept;

    float ratio = 1.0f;
    float kneeDb = 0.0f;
    float atkMinMs = 0.0f, atkMaxMs = 0.0f;
    float relMinMs = 0.0f, relMaxMs = 0.0f;
    float rmsMs = 0.0f;    // The detector's averaging time; 0 makes it a peak detector.
    bool feedback = false; // The detector hears the reduced level.
    bool forceAutoRelease = false;
    float satDrive = 1.0f, satBias = 0.0f, satAmount = 0.0f;
};

namespace comp
{
/** Where the release stands while it is geared to the attack. */
inline float linkedReleasePercent (float attackPercent) noexcept { return 100.0f - attackPercent; }
} // namespace comp
