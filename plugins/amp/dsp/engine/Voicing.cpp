/*
 * Keeps a compile-time set of tuning values for each amplifier model and looks one up by its
 * enumerator. An entry names only what differs from the defaults in Voicing, so the guitars leave
 * the bass EQ at zero and the basses leave the tone stack null. Code that reads an entry has to
 * allow for both cases.
 */
#include "plugins/amp/dsp/engine/Voicing.h"

namespace amp
{
namespace
{
constexpr Voicing::Speaker guitarSpeaker { .presenceHz = 2900.0, .depthHz = 98.0, .resonanceHz = 105.0 };
constexpr Voicing::Speaker bassSpeaker { .presenceHz = 3800.0, .depthHz = 62.0, .resonanceHz = 55.0 };

// The gain runs from 0.027 with the knob down to 0.027 + 0.873 = 0.9 with it fully up.
constexpr Voicing guitarClean { .gainKnob { .least = 0.027f, .range = 0.873f },
                                .toneStack = &ToneStack::american,
                                .preampOutputGain = 0.011f,
                                .fullSag = 0.7f,
                                .speaker = guitarSpeaker,
                                .headroomDb = 3.0f };

constexpr Voicing guitarCrunch { .gainKnob { .least = 0.015f, .range = 1.0f, .bright = 0.1f },
                                 .toneStack = &ToneStack::british,
                                 .preampOutputGain = 0.006f,
                                 .fullSag = 0.64f,
                                 .speaker = guitarSpeaker };

constexpr Voicing guitarLead { .gainKnob { .least = 0.01f, .range = 0.9f, .bright = 0.04f },
                               .toneStack = &ToneStack::modern,
                               .preampOutputGain = 0.0075f,
                               .fullSag = 0.48f,
                               .speaker = guitarSpeaker };

// No fullSag is given, so it stays at 0 and the sag knob has nothing to take from the supply.
constexpr Voicing bassClean { .gainKnob { .least = 0.08f, .range = 0.55f, .isLinear = true },
                              .bassEq { .rangeDb = 24.0, .midHz = 480.0 },
                              .preampOutputGain = 0.018f,
                              .isSolidState = true,
                              .speaker = bassSpeaker,
                              .headroomDb = 3.0f };

constexpr Voicing bassTube { .gainKnob { .least = 0.012f, .range = 0.45f },
                             .bassEq { .rangeDb = 28.0, .midHz = 480.0, .midOffsetDb = -2.0 },
                             .preampOutputGain = 0.006f,
                             .fullSag = 0.7f,
                             .speaker = bassSpeaker };

constexpr Voicing bassGrind { .gainKnob { .least = 2.0f, .range = 160.0f },
                              .bassEq { .rangeDb = 28.0, .midHz = 750.0 },
                              .preampOutputGain = 0.007f,
                              .fullSag = 0.48f,
                              .speaker = bassSpeaker };

// Indexed by the value of Model, so the order has to follow that enumeration. Too few entries
// would still compile, and leave the last models with zero gains.
constexpr Voicing voicings[numModels] { guitarClean, guitarCrunch, guitarLead, bassClean, bassTube, bassGrind };
} // namespace

// The index is not checked. The reference stays valid for the life of the program.
const Voicing& voicingOf (Model model) noexcept { return voicings[static_cast<int> (model)]; }
} // namespace amp
