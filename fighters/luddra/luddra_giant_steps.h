#pragma once

#include <cstdint>

#include "fighters/luddra/luddra.h"

// What the giant mode of the spell card 205 (605) and the story's giant mode (730) share:
// their part layout, the growth, the landing, the taps and the shrink.
namespace luddra {

enum GiantPart : std::int16_t {
    kGiantGrowth = 0,
    kGiantStance = 1,
    kGiantWalk = 2,
    kGiantJumpCrouch = 3,
    kGiantTakeOff = 4,
    kGiantAirborne = 5,
    kGiantJumpLanding = 6,
    kGiantAttackA = 7,
    kGiantAttackB = 8,
    kGiantAttackC = 9,
    kGiantAirA = 10,
    kGiantAirLanding = 11,
    kGiantBodyPress = 12,
    kGiantPressLanding = 13,
    kGiantShrinking = 14,
    kGiantStamp = 15,
    kGiantAirC = 16,
};

// Its attack may connect once more.
void RearmGiant(Luddra& t);
// At least 10 above the floor.
bool GiantAirborne(const Luddra& t);
// Stopped, into the airborne part. True (the frame stops).
bool StartGiantFall(Luddra& t);
// Falls by its gravity; true when it landed (stopped on the floor).
bool GiantLands(Luddra& t);
// Frames 6 to 15 of the growth: from its size toward three times it (the pivot at the feet).
void GrowGiant(Luddra& t);
// The attack part of the first button tapped (A, B, C), or -1.
std::int16_t TappedGiantAttack(const Luddra& t, std::int16_t a, std::int16_t b, std::int16_t c);
// Frame 0 of the shrinking: smaller by 0.03 a frame down to a third, then the next frame.
// True when the frame stops.
bool ShrinkGiant(Luddra& t);

}  // namespace luddra
