/*
 * Builds the factory presets as maps from parameter ID to value. only() first switches every band
 * off and then fills in the listed ones, so a preset names just the bands it uses.
 */
#include "plugins/eq/Presets.h"

#include "plugins/eq/Parameters.h"

namespace eq
{
namespace
{
// An aggregate, so the order of its members is the order of the values in the tables below. The
// last two may be left out.
struct Band
{
    int number; // From 1, as on screen.
    EQBandType type;
    float freqHz, gainDb, q;
    std::optional<DynamicsSettings> dynamics;
    BandTarget target = BandTarget::Stereo;
};

/** These bands on, and all others off. */
PresetManager::Values only (std::initializer_list<Band> bands)
{
    PresetManager::Values values;

    for (int band = 0; band < numBands; ++band)
        values[bandID (band, id::bypass)] = 1.0f;

    for (const auto& band : bands)
    {
        // Bands count from 1 here and from 0 in the IDs, so number 4 writes to bandID (3, name). A
        // number must lie between 1 and numBands.
        const auto set = [&] (const char* name, float value) { values[bandID (band.number - 1, name)] = value; };

        set (id::bypass, 0.0f);
        // A choice is stored as its index, so HighPass becomes 3. Reordering the enumeration would
        // change the presets.
        set (id::type, static_cast<float> (band.type));
        set (id::target, static_cast<float> (band.target));
        set (id::freq, band.freqHz);
        set (id::gain, band.gainDb);
        set (id::q, band.q);

        // Without dynamics the map gets no dynamic entries for this band, not even the switch.
        if (band.dynamics.has_value())
        {
            set (id::dynamic, 1.0f);
            set (id::threshold, band.dynamics->thresholdDb);
            set (id::range, band.dynamics->rangeDb);
            set (id::attack, band.dynamics->attackMs);
            set (id::release, band.dynamics->releaseMs);
        }
    }

    return values;
}
} // namespace

std::vector<PresetManager::FactoryPreset> createPresets()
{
    using enum EQBandType;

    // Both settings go with bells at 0 dB, which leave quiet signals alone. With deEss, a level of
    // -26 dB is 6 dB over the threshold and is lowered by about 6 dB. From about -23 dB upwards
    // the reduction stays at 9 dB.
    constexpr DynamicsSettings deEss { .thresholdDb = -32, .rangeDb = 9, .attackMs = 1, .releaseMs = 60 };
    constexpr DynamicsSettings deMud { .thresholdDb = -28, .rangeDb = 6, .attackMs = 15, .releaseMs = 180 };

    // The empty braces in the M-S preset mean no dynamics and are there so that the target can
    // follow.
    return {
        { "Vocal Clarity", only ({ { 1, HighPass, 85, 0, 0.71f },
                                   { 4, Bell, 280, -2.5f, 1.0f },
                                   { 7, Bell, 3200, 2, 0.8f },
                                   { 9, HighShelf, 10000, 3, 0.7f } }) },
        { "De-Esser (Dynamic)", only ({ { 1, HighPass, 80, 0, 0.71f }, { 8, Bell, 6800, 0, 1.6f, deEss } }) },
        { "Dynamic Mud Control", only ({ { 1, HighPass, 70, 0, 0.71f }, { 4, Bell, 260, 0, 0.9f, deMud } }) },
        { "Kick Shape", only ({ { 1, HighPass, 28, 0, 0.71f },
                                { 2, Bell, 58, 4, 1.1f },
                                { 4, Bell, 330, -5, 1.2f },
                                { 8, Bell, 3800, 3.5f, 1.0f } }) },
        { "Bass Definition", only ({ { 1, HighPass, 32, 0, 0.71f },
                                     { 2, LowShelf, 90, 2, 0.7f },
                                     { 4, Bell, 240, -3, 1.0f },
                                     { 6, Bell, 900, 2, 0.9f } }) },
        { "Guitar Fit", only ({ { 1, HighPass, 90, 0, 0.71f },
                                { 4, Bell, 220, -2, 1.0f },
                                { 8, Bell, 3400, -2.5f, 2.0f },
                                { 10, LowPass, 11500, 0, 0.71f } }) },
        { "Wide Sides (M-S)", only ({ { 2, HighPass, 140, 0, 0.71f, {}, BandTarget::Side },
                                      { 9, HighShelf, 9000, 2.5f, 0.7f, {}, BandTarget::Side } }) },
        { "Master Air",
          only ({ { 1, LowShelf, 70, 1, 0.7f }, { 4, Bell, 320, -1, 0.7f }, { 10, HighShelf, 14000, 2, 0.6f } }) },
    };
}
} // namespace eq
