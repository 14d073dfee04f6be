#pragma once

namespace amp
{
/** The passive bass, mid and treble network of a guitar amplifier, as one third-order filter. */
class ToneStack
{
public:
    /** Ohms and farads: the treble, bass and mid pots, the slope resistor, and the pots' capacitors. */
    struct Components
    {
        double r1, r2, r3, r4, c1, c2, c3;
    };

    static constexpr Components american { 250.0e3, 250.0e3, 10.0e3, 100.0e3, 250.0e-12, 100.0e-9, 47.0e-9 };
    static constexpr Components british { 220.0e3, 1.0e6, 22.0e3, 33.0e3, 470.0e-12, 22.0e-9, 22.0e-9 };
    static constexpr Components modern { 250.0e3, 1.0e6, 20.0e3, 39.0e3, 470.0e-12, 22.0e-9, 22.0e-9 };

    /** The knobs run from 0 to 1. */
    void set (const Components&, double bass, double mid, double treble, double sampleRate) noexcept;

    void reset() noexcept { s1 = s2 = s3 = 0.0; }

    float process (float x) noexcept
    {
        const auto y = b0 * x + s1;
        s1 = (b1 * x + s2) - a1 * y;
        s2 = (b2 * x + s3) - a2 * y;
        s3 = b3 * x - a3 * y;
        return static_cast<float> (y);
    }

private:
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, b3 = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0;
};
} // namespace amp
