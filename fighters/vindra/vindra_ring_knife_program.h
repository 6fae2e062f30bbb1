#pragma once

#include <cstdint>

class VindraObject;

// The bouncing knife of the rings: the spell ring's 856 and the story rings' 900 share its
// program. It flies on frame 0 of parts 0-2, turns at an edge of the camera's view or the
// floor line (moving on a part, re-armed), is spent by its hit, and tumbles away when turned
// away; the glow that follows it is an 856 in parts 3 and 4.
namespace vindra {

struct RingKnifeRules {
    // Grazes forgiven before one turns it away (0: the first graze does).
    std::int32_t grazesAllowed = 0;
    // It also tumbles away once its owner is down.
    bool fallsWithOwner = false;
    // It turns at an edge in parts 0 to this one.
    std::int16_t lastBouncingPart = 0;
    // Its first turn (out of part 0) halves its speed.
    bool firstBounceSlows = false;
};

// Its heading and speed from the parameters (angle, speed, start part) and, in part 0, its
// glow.
void EnterRingKnife(VindraObject& o);
void UpdateRingKnife(VindraObject& o, const RingKnifeRules& rules);

}  // namespace vindra
