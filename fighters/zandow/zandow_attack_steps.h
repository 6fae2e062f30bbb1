#pragma once

#include "fighters/zandow/zandow.h"

// The small steps Zandow's attack files share.
namespace zandow {

using fighter_kit::AtFrame;
// A fresh attack: no contact yet, one hit to make.
void Arm(Zandow& t);
using fighter_kit::ReleaseClearsHold;
// Steps; true, standing, when the action ended or part 1 began after the plain part 0
// played out (the held part 1 is only ever jumped to).
bool EndsOrPlayedOut(Zandow& t);
// The frame of an air shot (B or C) up to its own work: the recovery part 2 follows the
// floor, the held flag falls with `button`, the fall goes on and a landing in the shot parts
// moves to the recovery; then the step. False when the action ended: played out it stands,
// and the shot parts playing out fall.
bool AirShotGoesOn(Zandow& t, int button, bool landingResetsAirMoves = true);
// A ring of `count` chips 817 at (x, y): headings evenly spaced from 30, each turned by a
// random 0..`spread`-1 more, at `speed`; those heading upward (0..180) are drawn in front.
// Returns the last chip's heading.
float ThrowRing(Zandow& t, float x, float y, int count, int spread, float speed);
// Swaps places with the opponent unless it is in a spell card: markers `marker` over both
// (parts 1 and 2, the owner's with p1 0, the opponent's with p1 1) and a ring of chips where
// each stood on the floor. True when they swapped.
bool SwapPlaces(Zandow& t, std::int16_t marker);
// Debris `id` 80 ahead at the feet, in part `part`: heading -(a random 0..`spread`-1)
// - `base`, speed a random 0-4 + `speed`.
void ThrowDebris(Zandow& t, std::int16_t id, int spread, int base, float speed, float part);
// A hop's frame: the fall, and on landing stopped on the floor in part `landing`.
void HopFrame(Zandow& t, std::int16_t landing);
// A blade 822 circling the fighter from a random angle at a random 250-399 radius.
void SpawnBlade(Zandow& t);
// The flash of a release, 84 ahead: one behind the fighter and two tilted at random in
// front (shots 801 in their flash part).
void ReleaseFlash(Zandow& t);
// Where an aimed shot starts: 150 along `angle` from the fighter plus (dx, dy).
float AimedSpawnX(const Zandow& t, float angle, float dx);
float AimedSpawnY(const Zandow& t, float angle, float dy);

}  // namespace zandow
