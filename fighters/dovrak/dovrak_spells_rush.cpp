// The spells that rush in: the rising spin 602 and the charge 605 hit every 3 frames while
// they throw bursts; the wall leap 606 (also from the air) bounces off the wall behind and
// dives back at the opponent.
#include "engine/core/random.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_spell_steps.h"

namespace {

using namespace dovrak;
using fighter_kit::Spawn;

constexpr std::int8_t kRushHits = 20;

// Starts without contact and with 20 hits, which RehitEveryThree lets through one at a time.
void EnterSpellRush(Dovrak& t) {
    EnterSpell(t, 0);
    t.hitsLeft = kRushHits;
}

// The part-ending count of a rush's flying part: past `limit` frames it slows and falls.
void CountFlight(Dovrak& t, std::int16_t limit) {
    // A limit of 19 ends the part on the 20th call and 44 on the 45th. Until then the rush flies
    // without gravity from this file; from here on it keeps half its speed and falls.
    if (++t.actionCounter() <= limit) return;
    t.NextPart();
    t.gravity = 0.5f;
    t.vx *= 0.5f;
    t.vy *= 0.5f;
}

// A burst's part, 0 or 1 at random.
float RandomBurstPart() {
    return static_cast<float>(RandomInt(2));
}

// 602: the rising spin.
void UpdateSpin(Dovrak& t) {
    if ((t.part == 0 || t.part == 6) && t.FollowFloor()) return;
    if (t.part <= 3) Backdrop(t);
    if (t.part == 2 || t.part == 3) {
        Spawn(t, kObjectSpinBurst, t.x + 75.0f * t.facing, t.y + 145.0f, kLayerFront,
              {0.0f, 0.0f, RandomBurstPart()});
    }
    if (t.part == 3) CountFlight(t, 19);
    // Reaching the floor during the fall leads to part 6, the landing on the ground.
    if ((t.part == 4 || t.part == 5) && FallEasing(t, 6)) return;
    RehitEveryThree(t);
    if (StepEnds(t, kStand)) return;
    // If the animation runs into part 5 while still in the air, the spell is over and the ordinary
    // fall takes over.
    if (PartStarted(t, 5)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) Declare(t, -53.0f, 76.0f);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(54);
        t.vx = 15.0f;
        t.vy = 15.0f;
    }
}

// 605: the charge.
void UpdateCharge(Dovrak& t) {
    if ((t.part == 0 || t.part == 4) && t.FollowFloor()) return;
    if (t.part <= 1) Backdrop(t);
    const float burstX = t.x + 90.0f * t.facing;
    const float burstY = t.y + 125.0f;
    if (t.part == 1) {
        Spawn(t, kObjectRushBurst, burstX, burstY, kLayerFront, {0.0f, 0.0f, RandomBurstPart()});
        CountFlight(t, 44);
    }
    if ((t.part == 2 || t.part == 3) && FallEasing(t, 4)) return;
    RehitEveryThree(t);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 1)) Declare(t, -53.0f, 76.0f);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(55);
        t.vx = 27.5f;
        t.vy = 15.0f;
        // The part 2 burst is the one that stays on the fighter. It follows at this same offset
        // and removes itself after part 2 of the spell.
        Spawn(t, kObjectRushBurst, burstX, burstY, kLayerFront, {0.0f, 0.0f, 2.0f});
    }
}

// 606: the wall leap.
constexpr std::int16_t kLeapLanding = 5;

void EnterWallLeap(Dovrak& t) {
    EnterSpell(t, 0);
    t.hitsLeft = 1;
}

void UpdateWallLeap(Dovrak& t) {
    if (t.part == kLeapLanding && t.FollowFloor()) return;
    // The backdrop waits for the cling, from frame 3 of part 3, which is also when the spell is
    // declared. The leap itself shows neither.
    if ((t.part == 3 && t.frame > 2) || t.part > 3) Backdrop(t);
    if (t.part == 1 || t.part == 2) t.vy -= t.gravity;
    if (t.part == 2) {
        // The leap goes backwards, so the fighter already faces away from the wall and does not
        // turn. Missing the wall and landing skips the dive and goes straight to part 5.
        if (t.CheckWall() != 0) {
            t.StopMotion();
            t.NextPart();
        } else if (fighter_kit::LandIn(t, kLeapLanding)) {
            return;
        }
    }
    if (t.part == 4) {
        Spawn(t, kObjectLeapBurst, t.x + 90.0f * t.facing, t.y + 125.0f, kLayerFront,
              {0.0f, 0.0f, RandomBurstPart()});
        // Lands by hand instead of through FallEasing so that vx survives; BrakeForward then wears
        // it down in part 5.
        if (t.IsLanding()) {
            t.ResetDrawParams();
            fighter_kit::PutOnFloor(t);
            t.vy = 0.0f;
            t.NextPart();
        }
    }
    if (t.part == kLeapLanding) fighter_kit::BrakeForward(t, 5.0f);
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.actionCounter() = 1;
        t.vx = -25.0f;
        t.vy = 25.0f;
        t.gravity = 0.3f;
        t.PlayCharacterSound(13);
    }
    if (FrameStarted(t, 3, 3)) Declare(t, -53.0f, 76.0f);
    if (PartStarted(t, 4)) {
        t.PlayCharacterSound(56);
        // A fixed dive, not aimed: 50 forwards and 25 downwards, with the wall contact having
        // stopped all earlier motion.
        t.vx = 50.0f;
        t.vy -= 25.0f;
        // Spawned at height 25, where the held burst follows, while the bursts thrown on each tick
        // start at 125.
        Spawn(t, kObjectLeapBurst, t.x + 90.0f * t.facing, t.y + 25.0f, kLayerFront,
              {0.0f, 0.0f, 2.0f});
    }
}

constexpr Dovrak::Entry kSpellsRushEntries[] = {
    {602, 602, EnterSpellRush, UpdateSpin},
    {605, 605, EnterSpellRush, UpdateCharge},
    {606, 606, EnterWallLeap, UpdateWallLeap},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> RushSpellActions() {
    return kSpellsRushEntries;
}

}  // namespace dovrak
