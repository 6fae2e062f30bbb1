#pragma once

#include <cstdint>

#include "fighters/gorra/gorra.h"

// What the story opponent's actions and their objects share.
namespace gorra {

// The carried dash 710 listens to its carriers 900 through the scripted counter: a pass left
// the stage (or the last carrier set Gorra down), the second pass flies, run back to the wall.
inline constexpr std::int16_t kCarrierOut = 1;
inline constexpr std::int16_t kCarrierSecondPass = 2;
inline constexpr std::int16_t kCarrierRunBack = 3;
inline std::int16_t& CarrierSignal(Gorra& t) {
    return t.actionCounter();
}
// A carrier flies at 35 a tick; started in part 5 it is the last one, lifting Gorra in.
inline constexpr float kCarrierSpeed = 35.0f;
inline constexpr float kCarrierLiftPart = 5.0f;

// The set-up of the story attacks 710-730: the scripted counter and scratch counters 2 and 3
// at 0, the fighter stopped.
void EnterStoryAttack(Gorra& t);

}  // namespace gorra
