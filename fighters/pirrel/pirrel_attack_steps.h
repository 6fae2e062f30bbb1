#pragma once

#include <cstdint>

#include "fighters/pirrel/pirrel.h"

// The steps Pirrel's normal attacks and skills share.
namespace pirrel {

// The action's first tick, before its first step (part 0, frame 0, nothing counted yet).
bool FirstTick(const Pirrel& t);
// Frame 0 of a part on its first tick, before the step.
bool FrameFresh(const Pirrel& t);
// Motion stops unless the fighter carries momentum into the attack.
void StopUnlessMomentum(Pirrel& t);
// A shot's angle to the opponent (0 ahead, negative up), clamped into `lowest`..`highest`.
float AimAt(const Pirrel& t, float lowest, float highest);
// Calls `shoot(x)` at each mirror image's shot point `dx` along the facing from the image
// (the one in front, then the one behind), as many as the fighter has.
template <typename Shoot>
void FromMirrorImages(const Pirrel& t, float dx, Shoot&& shoot) {
    if (t.mirrorCount >= 1) shoot(t.x + t.facing * (t.mirrorOffset + dx));
    if (t.mirrorCount == 2) shoot(t.x + t.facing * (dx - t.mirrorOffset));
}
// The beam fan's set-up (525-528 and the story fan 726): the skill frame, stopped, the
// widening and the hum counters cleared (pirrel_skills_slot1.cpp).
void EnterBeamFan(Pirrel& t);
// The fan widens by action value 1, which slows by 0.2 a frame down to `slowest`.
void WidenFan(Pirrel& t, float slowest);
// The opponent stands in front of the fighter, strictly between the fan's two edges.
bool InsideFan(const Pirrel& t);
// The vanishing of a teleport: the fighter's sprite and alpha level to 0.
void Vanish(Pirrel& t);

}  // namespace pirrel
