// Skill slot 2: the sliding charge 520/521 behind a rolling ball, the rush 525-528 in its
// armour, and the rising dive 530-533 trailing particles.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/skill_frame.h"
#include "battle/stage_services.h"
#include "engine/core/random.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_skill_steps.h"

namespace {
namespace skills_slot2 {

using namespace ostlin;
using namespace fighter_kit;

constexpr int kSoundBall = 9;
constexpr int kSoundRush = 11;
constexpr int kSoundRushHit = 4;
constexpr int kSoundRise = 20;
constexpr int kSoundDive = 12;
constexpr std::int32_t kEffectRush = 127;

// 520, 521 -----------------------------------------------------------------------------
void EnterCharge(Ostlin& t) {
    // Clears what the last action left. actionCounter() has to start at 0, because UpdateCharge
    // takes a 1 in it as the signal to recoil.
    EnterSkill(t);
    t.actionCounter() = 0;
    t.momentumFlag = 0;
    t.hitResult = 1;
    t.holdFlag() = 1;
}

// Frame 6 of part 0 is cut short by the level.
void HurryLaunch(Ostlin& t) {
    if (t.part != 0 || t.frame != 6) return;
    const int level = Level(t);
    // Zero means no shortening, so below level 1 the frame runs its full length. From level 1 on,
    // 520 leaves after 2 ticks; 521 leaves after 15 ticks at levels 1 to 3 and after 11 from level
    // 4.
    int ticks = 0;
    if (t.action == 520) {
        ticks = level >= 1 ? 2 : 0;
    } else if (level >= 1) {
        ticks = level >= 4 ? 11 : 15;
    }
    if (ticks > 0 && t.frameTimer >= ticks) t.NextPart();
}

void UpdateCharge(Ostlin& t) {
    BeginSkill(t, true);
    const bool c = t.action == 521;
    if (t.part == 1) {
        // From the starting 3.0, steps of 0.2 reach the 12.5 cap in 48 updates. Steps of 0.05
        // would need 190, so 521 meets the time limit of part 1 first, at a speed of about 9.
        t.vx = std::min(12.5f, t.vx + (c ? 0.05f : 0.2f));
    } else if (t.part == 2) {
        // The recoil speed is negative and climbs back to 0 without crossing it. A recoil of -6.25
        // takes 25 updates at 0.25, or 18 at 0.35 from level 3.
        t.vx = std::min(0.0f, t.vx + (Level(t) >= 3 ? 0.35f : 0.25f));
    } else if (t.part == 3) {
        t.vx = std::max(0.0f, t.vx - 0.25f);
    }
    if (StepSkill(t, kStand)) return;
    // Stepping out of the recoil into part 3 ends the action here. The release at the bottom jumps
    // to part 3 after this check, which lets the braking part play; moving the check below it
    // would cut that off.
    if (PartStarted(t, 3)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 6)) {
        Spend(t);
        t.PlayCharacterSound(kSoundBall);
        const float x = t.x + 90.0f * t.facing;
        Spawn(t, kObjectBall, x, t.y + 50.0f, kLayerBack, {0.0f, 0.0f, c ? 6.0f : 5.0f});
        Spawn(t, kObjectBall, x, t.y + 50.0f, kLayerFront, {0.0f, 0.0f, 4.0f});
    }
    // This may change the part, so it comes before the checks of part 1, which must see the part
    // it leaves behind.
    HurryLaunch(t);
    if (PartStarted(t, 1)) t.vx = 3.0f;
    if (t.part != 1) return;
    // The counter is only read here: whatever sets it to 1 ends the run. The fighter bounces back
    // at half its current speed, so 10 becomes -5.
    if (t.actionCounter() == 1) {
        t.NextPart();
        t.vx *= -0.5f;
        ShakeCamera(5.0f);
        return;
    }
    // The charge lasts at least 30 ticks even if the button is let go at once, and 120 at most
    // while it is held.
    if (t.partTicks > 119 || (t.partTicks > 29 && SkillButtonUp(t))) t.GotoPart(3);
}

// 525-528 ------------------------------------------------------------------------------
bool RushInAir(const Ostlin& t) {
    // Only a lower bound is tested, so this holds just for the ids 525-528 that the table sends
    // here.
    return t.action >= 527;
}
bool RushIsLong(const Ostlin& t) {
    return t.action == 526 || t.action == 528;
}

void EnterRush(Ostlin& t) {
    EnterSkill(t);
    t.momentumFlag = 0;
    t.hitsLeft = 1;
}

// Part 1 is the rush itself, part 2 the rebound after a hit, part 3 the slowdown after a miss and
// part 4 the landing of the air versions. On the floor parts 2 and 3 brake towards 0; in the air
// they fall instead, while part 1 has no fall step.
void UpdateRush(Ostlin& t) {
    const bool air = RushInAir(t);
    BeginSkill(t, !air);
    if (air) {
        if (t.part == 4) {
            t.FollowFloor();
        } else if (t.part == 2 || t.part == 3) {
            if (FallAndLand(t, 4)) return;
        }
    } else if (t.part == 2) {
        t.vx = std::min(0.0f, t.vx + 0.5f);
    } else if (t.part == 3) {
        t.vx = std::max(0.0f, t.vx - 0.5f);
    }
    if (StepSkill(t, kStand)) return;
    // This catches parts reached by stepping. The jumps to part 3 below and the landing in part 4
    // above happen outside this check, so those parts can still play.
    if (PartStarted(t, 3) || (air && PartStarted(t, 4))) {
        t.SetAction(air ? kFall : kStand);
        return;
    }
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundRush);
        Effect(t, kEffectRush, t.x, t.y, t.facing, kLayerBack);
        Spend(t);
        // At these speeds the long rush covers about 25 * 30 = 750 before its time runs out, the
        // short one about 15 * 20 = 300.
        t.vx = RushIsLong(t) ? 25.0f : 15.0f;
        Spawn(t, kObjectArmour, t.x, t.y, kLayerFront, {0.0f, 0.0f, 5.0f});
    }
    if (t.part != 1) return;
    // A hit takes priority over the time limit, so contact on the last tick still rebounds. In the
    // air the rebound also hops upward and turns gravity on.
    if (t.hitResult != 0) {
        t.PlayCharacterSound(kSoundRushHit);
        t.GotoPart(2);
        t.vx = air ? -5.0f : -8.0f;
        if (air) {
            t.vy = 7.0f;
            t.gravity = 0.5f;
        }
    } else if (t.partTicks > (RushIsLong(t) ? 29 : 19)) {
        t.GotoPart(3);
        t.vx = air ? 6.0f : 10.0f;
        if (air) t.gravity = 0.35f;
    }
}

// 530-533 ------------------------------------------------------------------------------
bool DiveInAir(const Ostlin& t) {
    return t.action >= 532;
}

void EnterDive(Ostlin& t) {
    EnterSkill(t);
    t.hitsLeft = 1;
    t.momentumFlag = 0;
    // Counter 0 is the clock of the trail, counter 1 counts frames of contact, and counter 2
    // measures how long 532 has dived.
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[2] = 0;
}

void Trail(Ostlin& t, float speedRange, float speedBase, float part) {
    const float heading = Roll(360);
    const float speed = Roll(static_cast<std::uint32_t>(speedRange)) + speedBase;
    Spawn(t, kObjectTrail, t.x, t.y + 100.0f, kLayerFront, {heading, speed, part});
}

// The hits of the dive: a new one every other frame of contact.
void DiveHits(Ostlin& t) {
    // The counter moves only while hitResult is set: the first frame makes it 1, the second clears
    // both, and the next hit can register.
    if (t.hitResult != 0 && ++t.actionCounters[1] > 1) {
        t.actionCounters[1] = 0;
        t.hitResult = 0;
    }
}

int DiveHitsLeft(const Ostlin& t, int base) {
    const int level = Level(t);
    // With a base of 4 this gives 4 hits below level 2, 5 at levels 2 and 3, and 6 from level 4.
    return base + (level >= 4 ? 2 : (level >= 2 ? 1 : 0));
}

void StartDive(Ostlin& t, int hits) {
    t.PlayCharacterSound(kSoundDive);
    t.hitsLeft = static_cast<std::int8_t>(hits);
    // A result left from before the dive would hold back its first hit. hitsLeft above likewise
    // replaces the single hit given on entry.
    t.hitResult = 0;
    t.vx = 20.0f;
    t.vy = -20.0f;
}

void UpdateGroundDive(Ostlin& t) {
    BeginSkill(t, t.part == 0 || t.part == 4);
    // Parts 1 to 3 are airborne, and touching the floor in any of them goes straight to part 4.
    // The return skips the trail and the hits on that frame.
    if (t.part != 0 && t.part != 4 && FallAndLand(t, 4)) return;
    if (StepSkill(t, kStand)) return;
    const bool trailEven = t.actionCounters[0]++ % 2 == 0;
    if (trailEven && t.part < 4) Trail(t, 2, 2.0f, 2.0f);
    if (t.part == 3) {
        Trail(t, 5, 5.0f, 3.0f);
        DiveHits(t);
    }
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundRise);
        Spend(t);
        const bool c = t.action == 531;
        t.vx = 0.0f;
        // 531 starts faster under weaker gravity and so can climb longer: 17.5 / 0.4 is about 44
        // frames to the peak, against 13.5 / 0.5 = 27, unless the dive of part 3 starts earlier.
        t.vy = c ? 17.5f : 13.5f;
        t.gravity = c ? 0.4f : 0.5f;
    }
    if (PartStarted(t, 3)) StartDive(t, DiveHitsLeft(t, 4));
}

// 532 shortens its landing after a short dive.
void ShortenLanding(Ostlin& t) {
    if (t.action != 532 || t.part != 2) return;
    const int dived = t.actionCounters[2];
    // A dive under 9 ticks skips landing frames 2 and 3, one of 9 to 16 skips only frame 3, and a
    // longer one plays them all. A 12-tick dive fails the first test and passes the second.
    if ((FrameStarted(t, 2, 2) && dived < 9) || (FrameStarted(t, 2, 3) && dived < 17)) {
        t.SetFrame(4);
    }
}

void UpdateAirDive(Ostlin& t) {
    BeginSkill(t, t.part == 2);
    if (t.part != 2 && FallAndLand(t, 2)) return;
    if (StepSkill(t, kStand)) return;
    // The air version winds up in frames 0 to 3 of part 0 and already dives from frame 4, so the
    // part number alone can't tell the two apart.
    const bool diving = t.part == 1 || (t.part == 0 && t.frame > 3);
    const bool trailEven = t.actionCounters[0]++ % 2 == 0;
    if (trailEven && t.part < 2) Trail(t, 2, 2.0f, 2.0f);
    if (diving) {
        Trail(t, 5, 5.0f, 3.0f);
        DiveHits(t);
        if (t.action == 532) ++t.actionCounters[2];
    }
    if (FrameStarted(t, 0, 4)) {
        Spend(t);
        StartDive(t, DiveHitsLeft(t, t.action == 533 ? 4 : 3));
    }
    ShortenLanding(t);
}

void UpdateDive(Ostlin& t) {
    if (DiveInAir(t)) {
        UpdateAirDive(t);
    } else {
        UpdateGroundDive(t);
    }
}

// Each row gives the first and last action id, both included, then the enter and update functions.
// The helpers above tell variants apart by these ids, so a changed range needs them changed too.
constexpr Ostlin::Entry kSlot2[] = {
    {520, 521, EnterCharge, UpdateCharge},
    {525, 528, EnterRush, UpdateRush},
    {530, 533, EnterDive, UpdateDive},
};

}  // namespace skills_slot2
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> SkillSlot2Actions() {
    return skills_slot2::kSlot2;
}

}  // namespace ostlin
