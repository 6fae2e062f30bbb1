#pragma once

#include "fighters/qolbey/qolbey.h"

// What the ring spell 604 shares with its stars 854: the ring angle that swings the stars'
// beams and the speed it turns at.
namespace qolbey {

inline float& RingAngle(Qolbey& t) {
    return t.actionValues[0];
}
inline float RingAngle(const Qolbey& t) {
    return t.actionValues[0];
}
inline float& RingSpeed(Qolbey& t) {
    return t.actionValues[1];
}

}  // namespace qolbey
