#pragma once

#include <cstdint>

#include "fighters/grubbar/grubbar.h"

// The small steps Grubbar's attack programs share.
namespace grubbar {

// The set-up of an attack that may hit `hits` times, not yet in contact.
void Arm(Grubbar& t, std::int8_t hits);
// The hit effect 848 of kind `kind` riding with a blow, at the boss's feet.
void RideHit(Grubbar& t, float kind);
// The slide a dash leaves a grounded attack: vx falls by `step` while it lasts.
void Slide(Grubbar& t, float step);
// The attack's mark of contact: the cancel rules treat it as connected from here on.
void MarkContact(Grubbar& t);
// The charge flash 62 at (dx along the facing, dy up) from the boss.
void ChargeFlash(Grubbar& t, float dx, float dy);
// The aim at the opponent along the facing, in whole degrees within +-`limit` (negative
// rises).
std::int16_t AimAtOpponent(const Grubbar& t, int limit);
// The air attacks' set-up: gravity 0 and a fifth of the motion kept.
void HangInTheAir(Grubbar& t);
// An air attack that landed in part 0 or 1: on the floor, stopped, the air moves back, in
// its landing part 2; true then.
bool AirAttackLandsInPart2(Grubbar& t);

}  // namespace grubbar
