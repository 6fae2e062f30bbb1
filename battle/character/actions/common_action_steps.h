#pragma once

#include <cstdint>
#include <span>

#include "battle/character/character_ex.h"

// The small steps the common actions share, as their tables name them.
namespace common_action {

using ActionProgram = void (*)(CharacterEx& fighter);

// One common action or a range of them: its set-up on entry and its per-frame program
// (either may be null).
struct CommonActionEntry {
    std::int16_t first;
    std::int16_t last;
    ActionProgram enter;
    ActionProgram update;
};

// The entries of each group, in their own files.
std::span<const CommonActionEntry> MovementActions();
std::span<const CommonActionEntry> GroundHitActions();
std::span<const CommonActionEntry> AirHitActions();
std::span<const CommonActionEntry> KnockDownActions();
std::span<const CommonActionEntry> OtherHitActions();
std::span<const CommonActionEntry> GuardActions();
std::span<const CommonActionEntry> CardActions();
std::span<const CommonActionEntry> StoryActions();

// The entry for an action id; null for ids no group handles.
const CommonActionEntry* FindCommonAction(std::int16_t id);

// Part `n` has just begun: index n with its tick counter, frame and frame timer at 0.
bool PartStarted(const CharacterEx& fighter, int n);
// A battle effect at the fighter's position plus (dx, dy), with its facing unless given.
void EffectAt(CharacterEx& fighter, std::int32_t id, float dx, float dy, int layer);
void EffectAt(CharacterEx& fighter, std::int32_t id, float dx, float dy, int layer,
              std::int8_t facing);
// The five impact sparks of a knock-down or wall hit.
void ImpactSparks(CharacterEx& fighter, float dy);
// The set-up every hit reaction ends with.
void HitReactionSetup(CharacterEx& fighter);

// A negative vx gains `s`, stopping at 0.
void Friction(CharacterEx& fighter, float s);
// At a wall while the attacker is in contact, the attacker is pushed away by vx times `k`.
void CornerPush(CharacterEx& fighter, float k);
bool AtWall(const CharacterEx& fighter);
// The landing speed kept in actionCounters[0..1] (times 100), then the fighter stops.
void LandingRecord(CharacterEx& fighter);
// Lands into the ground bounce 89.
void BounceLanding(CharacterEx& fighter);
// Under weather 18 every bounce shortens the weather by a quarter.
void ShortenWeather18(CharacterEx& fighter);
// The air reactions' corner push: a countdown in actionCounters[0] and a wall brake of `c`.
void AirCountdown(CharacterEx& fighter, float c);
// Lands into the knock-down 97 at height `y`, shaking the camera by `shake`.
void KnockDownLanding(CharacterEx& fighter, float y, float shake);
// Landing out of a spin into `next` at height `y`: the draw parameters go back to normal.
void LandFromSpin(CharacterEx& fighter, float y, std::int16_t next);
// A negative vx gains `c` at a wall (capped at 0), and pushes the attacker with it.
void WallBrake(CharacterEx& fighter, float c);
// In part 1 a vy below 2 moves on to the next part; true when it did (the frame ends).
bool RiseEnded(CharacterEx& fighter);
// The set-up of the wall bounce 78 with its impact sparks `sparkHeight` above the fighter
// (the common set-up puts them at its feet).
void EnterWallBounceWithSparksAt(CharacterEx& fighter, float sparkHeight);
// Steps the animation; true (after setting `next`) when the sequence ended.
bool StepTo(CharacterEx& fighter, std::int16_t next);

// The knock-out 99 in two halves, for a fighter whose own 99 decides the get-up point
// otherwise: lying on the floor (fading out in its lying part), the animation stepped; true on
// the tick its get-up part begins.
bool StepKnockedOut(CharacterEx& fighter);
// At that point a fighter whose match goes on, and whom no script keeps down, gets up ready for
// the next round; a story opponent with a reviving card (248 on) in front comes back at full
// health. The script's stay-down flag is cleared either way.
void GetUpIfNotFinished(CharacterEx& fighter);

}  // namespace common_action
