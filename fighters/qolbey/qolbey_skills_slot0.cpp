// The skills of slot 0: the dash 500 (rebounding off a guard, hopping into 504 after 20
// frames), the shot with a backward hop 505 and 506, and the spinning rise 510-513 with
// its swirl.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/common/burst_line.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"

namespace {
namespace skills_slot0_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr std::int16_t kDashSkill = 500;
constexpr std::int16_t kDashHop = 504;
constexpr std::int8_t kDashIndex = 0;
constexpr std::int8_t kShotIndex = 4;
constexpr std::int8_t kSpinIndex = 8;
constexpr int kDashPart = 1;
constexpr int kDashLanding = 5;
constexpr std::int32_t kDashLength = 20;
constexpr std::int32_t kEffectDashDust = 128;
constexpr std::int32_t kEffectLaunch = 127;
constexpr std::int8_t kLayerBehind = -1;

// Land in part `part`: on the floor, stopped.
void LandIn(Qolbey& t, int part) {
    PutOnFloor(t);
    t.StopMotion();
    t.GotoPart(static_cast<std::int16_t>(part));
}
// The cost of a skill: spirit, then card gauge.
void PayCost(Qolbey& t) {
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
}

// 500 --------------------------------------------------------------------------------
void EnterDash(Qolbey& t) {
    EnterSkillFrame(t, kDashIndex, SkillMotion::kStop);
    t.hitsLeft = 1;
    t.gravity = 0.55f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}

// The dash of part 1; false when it ended the frame.
bool Dash(Qolbey& t) {
    if (t.partTicks > kDashLength) {
        // The comparison is strict, so the hop comes on tick 21. The false return keeps UpdateDash
        // from going on with its own steps after the action has changed.
        t.SetAction(kDashHop);
        return false;
    }
    if (t.partTicks % 3 == 0) {
        // Between 150 and 209 degrees, so the exhaust streams out behind the dash.
        const float angle = 150.0f + static_cast<float>(RandomU32() % 60);
        const float look = static_cast<float>(RandomU32() % 4);
        SpawnAt(t, kObjectPuff, -95.0f, 100.0f, {angle, 15.0f, look});
    }
    const std::int32_t result = t.hitResult;
    // Being staggered or clashing does not throw the fighter back; other contacts do.
    if (result != kHitNone && result != kHitStaggered && result != kHitClashed) {
        t.NextPart();  // guarded (or worse): the rebound
        t.vx = -5.0f;
        t.vy = 10.0f;
        t.gravity = 0.35f;
        return false;
    }
    return true;
}

// Part 0 winds up, part 1 dashes, parts 2 to 4 are the rebound in the air and part 5 is the
// landing. A dash that meets nothing leaves for 504 and does not see parts 2 to 5.
void UpdateDash(Qolbey& t) {
    if (t.part == kDashLanding) t.FollowFloor();
    t.skillSlot = kDashIndex;
    if (t.part == kDashPart && !Dash(t)) return;
    if (t.part >= 2 && t.part <= 4) {
        t.vy -= t.gravity;
        // The backward speed eases from -5 by 0.1 a frame and reaches -1 after 40 frames. It is
        // held there, so the fighter drifts back until landing.
        t.vx = std::min(t.vx + 0.1f, -1.0f);
        if (t.IsLanding()) LandIn(t, kDashLanding);
    }
    if (StepSkill(t)) return;
    const int level = SkillLevel(t, kDashIndex);
    // From level 2 the rest of the wind-up is cut at frame 8. This stands before the part-start
    // steps so that the dash can begin in the same frame.
    if (FrameStarted(t, 0, 8) && level >= 2) t.NextPart();
    if (t.partTicks != 0) return;
    if (PartStarted(t, kDashPart)) {
        SpawnAt(t, kObjectAura, 109.0f, 84.0f, {0.0f, 0.0f, 0.0f});
        // Dust is raised only when the fighter stands exactly on the floor, so a dash in the air
        // leaves none.
        if (FloorHeightAt(t.x) == t.y) {
            Effect(t, kEffectDashDust, t.x + 200.0f * t.facing, t.y, t.facing, kLayerBehind);
        }
        t.vx = 20.0f;
        PayCost(t);
        t.PlayCharacterSound(kVoiceDash);
    }
    // From level 1 the rebound skips part 3 and goes straight on to part 4.
    if (PartStarted(t, 3) && level >= 1) t.NextPart();
}

// 504 --------------------------------------------------------------------------------
void EnterDashHop(Qolbey& t) {
    EnterSkillFrame(t, kDashIndex, SkillMotion::kStop);
    // At a gravity of 0.55 the upward 10 lasts about 18 frames before the fighter starts to fall.
    // Parts 0 to 2 fly and part 3 lands.
    t.vx = 10.0f;
    t.vy = 10.0f;
    t.hitsLeft = 1;
    t.hitResult = SkillLevel(t, kDashIndex) >= 1 ? kHitStaggered : kHitNone;
    t.gravity = 0.55f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}
void UpdateDashHop(Qolbey& t) {
    if (t.part == 3) t.FollowFloor();
    t.skillSlot = kDashIndex;
    if (t.part <= 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) LandIn(t, 3);
    }
    if (StepSkill(t)) return;
    // From level 1 part 1 is passed over as soon as it starts, which shortens the hop's animation.
    if (PartStarted(t, 1) && SkillLevel(t, kDashIndex) >= 1) t.NextPart();
}

// 505, 506 ----------------------------------------------------------------------------
constexpr std::int16_t kShotUp = 506;

void EnterShot(Qolbey& t) {
    EnterSkillFrame(t, kShotIndex, SkillMotion::kStop);
    t.hitsLeft = 1;
    t.hitResult = kHitStaggered;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}
void UpdateShot(Qolbey& t) {
    if (t.part == 3) t.FollowFloor();
    t.skillSlot = kShotIndex;
    // The fall starts with part 1, where the gravity is set below, so the wind-up in part 0 does
    // not sink.
    if (t.part == 1 || t.part == 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) LandIn(t, 3);
    }
    if (StepSkill(t)) return;
    // What follows runs once, as part 1 begins: the shot, its cost and the recoil belong to the
    // same frame.
    if (!PartStarted(t, 1)) return;
    GainSkillCardGauge(t);
    float angle = 0.0f;
    // 505 fires level. 506 looks at the fighter's height: 30 degrees when above the floor and -20
    // when standing on it.
    if (t.action == kShotUp) angle = FloorHeightAt(t.x) < t.y ? 30.0f : -20.0f;
    const float speed = SkillLevel(t, kShotIndex) >= 3 ? 35.0f : 27.5f;
    SpawnAt(t, kObjectSkillShot, 109.0f, 84.0f, {angle, speed, 0.0f});
    Effect(t, kEffectLaunch, t.x + 200.0f * t.facing, t.y, t.facing, kLayerBehind);
    // The recoil: the fighter hops backward and stays in the air until LandIn takes it to part 3.
    t.vx = -7.5f;
    t.vy = 10.0f;
    t.gravity = 0.55f;
    SpendSkillSpirit(t);
    t.PlayCharacterSound(kVoiceSkillShot);
}

// 510-513 ----------------------------------------------------------------------------
constexpr float kSpinPivotY = 135.0f;

void EnterSpin(Qolbey& t) {
    EnterSkillFrame(t, kSpinIndex, SkillMotion::kStop);
    // The fighter does not hit by itself; the swirl carries the hits and writes its result back to
    // the fighter.
    t.hitsLeft = 0;
    t.momentumFlag = 0;
    t.actionParam() = 0.0f;
}
void UpdateSpin(Qolbey& t) {
    if (t.part == 4) t.FollowFloor();
    t.skillSlot = kSpinIndex;
    if (t.part >= 1 && t.part <= 3) {
        // The forward speed wears off but keeps at least 2: from 17.5 that takes 21 frames, from
        // the C form's 25 it takes 31.
        t.vx = std::max(t.vx - 0.75f, 2.0f);
        t.vy -= t.gravity;
        // While spinning, the fall is held to 1 a frame, so the fighter hangs in the air until the
        // turns are done.
        if (t.part == 1) t.vy = std::max(t.vy, -1.0f);
        if (t.IsLanding()) {
            LandIn(t, 4);
            // Landing can cut a turn short, and the part tests below no longer match part 4, so
            // the rotation has to be reset here.
            t.rotationZ = 0.0f;
        }
        if (t.part == 1) {
            t.rotationZ -= 25.0f;
            // At 25 degrees a frame, 43 frames make 1075 and the 44th makes 1100, so the spin ends
            // just past three full turns.
            if (t.rotationZ < -1080.0f) {
                t.NextPart();
                t.rotationZ = 0.0f;
                return;
            }
        }
        // A fall that has not landed after 24 ticks of part 3 goes over to the common falling
        // action.
        if (t.part == 3 && t.partTicks >= 24) {
            t.SetAction(kFall);
            return;
        }
    }
    if (StepSkill(t)) return;
    if (!PartStarted(t, 1)) return;
    // These must stay the two parts to which EnterSwirl gives hits.
    const float swirlPart = SkillLevel(t, kSpinIndex) == 4 ? 6.0f : 4.0f;
    SpawnAt(t, kObjectSwirl, 0.0f, kSpinPivotY, {75.0f, 0.0f, swirlPart});
    const bool strong = SkillButton(t.action) == kSkillButtonC;
    t.vx = strong ? 25.0f : 17.5f;
    t.vy = strong ? 12.5f : 11.0f;
    t.gravity = 0.45f;
    PayCost(t);
    t.PlayCharacterSound(kVoiceDash);
    // The rotation then turns the body about a point 135 above its place, the height at which the
    // swirl rides.
    t.pivotX = 0.0f;
    t.pivotY = kSpinPivotY;
}

constexpr Qolbey::Entry kSkillsSlot0Entries[] = {
    {500, 500, EnterDash, UpdateDash},    {504, 504, EnterDashHop, UpdateDashHop},
    {505, 506, EnterShot, UpdateShot},    {510, 513, EnterSpin, UpdateSpin},
    burst_line::BurstLineEntry<Qolbey>(),
};

}  // namespace skills_slot0_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SkillSlot0Actions() {
    return skills_slot0_local::kSkillsSlot0Entries;
}

}  // namespace qolbey
