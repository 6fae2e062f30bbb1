// Vossel's flame pillar 525 (B, close) and 526 (C, far): a flash on the floor ahead, then a
// pillar of fire there; and the dash 530 (B) and 531 (C): a dash that stops short of a near
// opponent, a flame ball held in the hand and a step back.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_skills_pillar_dash_local {

using namespace vossel;

constexpr int kSoundPillar = 41;
constexpr int kSoundDash = 42;
constexpr int kSoundBall = 43;

// Shared entry of both skills; the two flags are cleared after the kit's own entry has run.
void EnterStill(Vossel& t, std::int8_t index) {
    fighter_kit::EnterSkillFrame(t, index, fighter_kit::SkillMotion::kStop);
    t.momentumFlag = 0;
    t.holdFlag() = 0;
}

// 525 and 526 ---------------------------------------------------------------------------------

void EnterPillar(Vossel& t) {
    EnterStill(t, kPillarIndex);
}

// Where the pillar rises: 125 ahead (526: 500) on the floor there.
fighter_kit::SkillPoint PillarPoint(const Vossel& t) {
    // The floor is looked up at the pillar's x, not under the fighter. At x = 400 facing left, 525
    // gives 275 and 526 gives -100.
    const float x = t.x + static_cast<float>(t.facing) * (t.action == 525 ? 125.0f : 500.0f);
    return {x, FloorHeightAt(x)};
}

void UpdatePillar(Vossel& t) {
    fighter_kit::BeginSkillUpdate(t, true, kPillarIndex);
    if (fighter_kit::StepSkill(t)) return;
    // The move has only part 0, so reaching part 1 means its animation is over. Returning here
    // keeps the spawns below from running for the new action.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    const fighter_kit::SkillPoint at = PillarPoint(t);
    // The flash at frame 4 and the pillar at frame 7 each take the point anew, so they line up
    // only while the fighter stands still.
    if (FrameStarted(t, 0, 4)) {
        fighter_kit::Spawn(t, kObjectPillar, at.x, at.y, kLayerFront, {0.0f, 0.0f, 9.0f});
        t.PlayCharacterSound(kSoundPillar);
        ShakeCamera(5.0f);
    }
    if (FrameStarted(t, 0, 7)) {
        const bool b = t.action == 525;
        fighter_kit::Spawn(t, kObjectPillar, at.x, at.y, kLayerFront,
                           {b ? 45.0f : -45.0f, 0.0f, b ? 0.0f : 3.0f});
        fighter_kit::Spawn(t, kObjectPillar, t.x, t.y, kLayerBack, {0.0f, 0.0f, 6.0f});
        fighter_kit::FireSkill(t);
    }
}

// 530 and 531 ---------------------------------------------------------------------------------

constexpr float kDashFloor = 7.0f;
constexpr float kNear = 200.0f;

void EnterDash(Vossel& t) {
    EnterStill(t, kDashIndex);
}

// An opponent at the same x counts as ahead, one exactly 200 away does not, and one behind gives a
// negative distance. Without a target the dash runs its full length.
bool OpponentNearAhead(const Vossel& t) {
    if (!t.target) return false;
    const float ahead = (t.target->x - t.x) * static_cast<float>(t.facing);
    return ahead >= 0.0f && ahead < kNear;
}

// The flame ball's part by level: 4 below level 3, then 5 and 6.
float BallPart(int level) {
    return level >= 4 ? 6.0f : (level == 3 ? 5.0f : 4.0f);
}

// Runs before the animation step, so a speed set at a frame's start in UpdateDash is first altered
// here on the following update.
void RunDashParts(Vossel& t) {
    const bool b = t.action == 530;
    if (t.part == 1) {
        t.vx = std::max(kDashFloor, t.vx - 0.5f);
        // The first four ticks ignore the opponent, so even a dash begun at close range covers
        // some ground. Otherwise it lasts 12 ticks for 530 and 20 for 531.
        if ((t.partTicks >= 4 && OpponentNearAhead(t)) || t.partTicks == (b ? 12 : 20)) {
            t.NextPart();
        }
    } else if (t.part == 2 && t.frame <= 1) {
        t.vx = std::max(kDashFloor, t.vx - 0.5f);
    } else if (t.part == 3) {
        // The step back starts at -15 and loses 0.75 per update, so the 18th brings it to -1.5 and
        // ends the part. Part 4 then brakes it to zero without letting it turn forward.
        t.vx += 0.75f;
        if (t.vx > -2.0f) {
            t.NextPart();
        } else if (b && t.partTicks == 8) {
            // 530 marks the contact eight ticks into the step back, while 531 does so as soon as
            // the ball appears.
            t.hitResult = 1;
        }
    } else if (t.part == 4) {
        t.vx = std::min(0.0f, t.vx + 0.4f);
    }
}

void UpdateDash(Vossel& t) {
    fighter_kit::BeginSkillUpdate(t, true, kDashIndex);
    RunDashParts(t);
    if (fighter_kit::StepSkill(t)) return;
    const bool b = t.action == 530;
    if (FrameStarted(t, 0, 1)) {
        t.PlayCharacterSound(kSoundDash);
        t.vx = b ? 15.0f : 20.0f;
        // Paid when the dash starts moving, not on entry, so a dash stopped before this frame has
        // not reached these calls.
        fighter_kit::SpendSkillSpirit(t);
        fighter_kit::GainSkillCardGauge(t);
    }
    if (PartStarted(t, 1)) {
        fighter_kit::Spawn(t, kObjectDashFlame, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (FrameStarted(t, 2, 2)) {
        const float part = BallPart(fighter_kit::SkillLevel(t, kDashIndex));
        fighter_kit::SpawnAt(t, kObjectDashFlame, FramePointPosition(t, kEffectPoint),
                             {0.0f, 15.0f, part});
        t.PlayCharacterSound(kSoundBall);
        // This replaces the forward glide, which part 2 keeps up only through frame 1.
        t.vx = -15.0f;
        if (!b) t.hitResult = 1;
    }
}

constexpr Vossel::Entry kVosselSkillsPillarDash[] = {
    {525, 526, EnterPillar, UpdatePillar},
    {530, 531, EnterDash, UpdateDash},
};

}  // namespace vossel_skills_pillar_dash_local
using namespace vossel_skills_pillar_dash_local;
}  // namespace

namespace vossel {

// The span views a constant array of static lifetime, so callers may keep it.
std::span<const Vossel::Entry> SkillPillarDashActions() {
    return kVosselSkillsPillarDash;
}

}  // namespace vossel
