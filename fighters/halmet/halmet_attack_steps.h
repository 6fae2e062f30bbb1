#pragma once

#include <cstdint>

#include "fighters/halmet/halmet.h"

// Steps Halmet's normal attacks share: their set-up, the limb effect 848, the charge
// switch of the held attacks and the aim of the B volleys.
namespace halmet {

// Contact cleared, one hit left.
void ArmOneHit(Halmet& t);
// The common set-up: armed once, a sliding fighter keeps its speed, any other stops.
void EnterNormal(Halmet& t);
// The limb effect 848 that draws the attack, in part `part` (it deals no hits).
void SpawnLimb(Halmet& t, float part);
// The brake of a slide: `step` a frame while sliding.
void BrakeSlide(Halmet& t, float step);
// vx falls by `step` a frame, stopping at 0 (the slide ends there).
void BrakeToRest(Halmet& t, float step);
// The held switch: at the tick it is called, with the hold flag still up, the charged part
// starts with the charge flash at (ahead, up); true then.
bool HeldSwitch(Halmet& t, float ahead, float up);
// The aim at the opponent: minus the angle from the fighter to the opponent's feet, along
// the facing, in whole degrees within -20..20.
std::int16_t AimAtOpponent(const Halmet& t);

}  // namespace halmet
