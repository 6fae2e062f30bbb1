#pragma once

#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/jaspet/jaspet.h"

// The steps Jaspet's skills share.
namespace jaspet {

// The running skill's effective level 0-4.
int SkillLevelOf(const Jaspet& t);
// 200 spirit (recovering after 120 frames) and 50 of card gauge; the hit result stays.
void PaySkill(Jaspet& t);
// Effect 127 at the fighter's feet, behind it.
void ReleaseFlash(Jaspet& t);
// Where the current frame's hand (its effect point 2) lies on the stage.
WorldPoint SpawnPoint(const Jaspet& t);
// `n` motes 848 flung around the fighter: headings step * i plus a draw of up to 25, speeds
// base plus up to 4 (the heading drawn first).
void DebrisRing(Jaspet& t, int n, float step, float base);

}  // namespace jaspet
