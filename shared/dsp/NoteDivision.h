#pragma once

#include <array>

namespace tsq
{
/** A note value that an echo's time can be locked to. */
struct NoteDivision
{
    const char* name;
    float beats;

    float msAt (float bpm) const noexcept { return 60000.0f / bpm * beats; }
};

inline constexpr std::array<NoteDivision, 5> noteDivisions {
    { { "1/16", 0.25f }, { "1/8", 0.5f }, { "1/4", 1.0f }, { "1/4 .", 1.5f }, { "1/2", 2.0f } }
};

/** The divisions share the travel of a time knob, 0 to 100, in equal parts. */
inline int noteDivisionIndex (float knob) noexcept
{
    constexpr float travelEach = 20.0f;
    constexpr int last = static_cast<int> (noteDivisions.size()) - 1;
    const auto position = knob / travelEach;
    return position >= static_cast<float> (last) ? last : position > 0.0f ? static_cast<int> (position) : 0;
}

inline const NoteDivision& noteDivisionFor (float knob) noexcept
{
    return noteDivisions[static_cast<std::size_t> (noteDivisionIndex (knob))];
}
} // namespace tsq
