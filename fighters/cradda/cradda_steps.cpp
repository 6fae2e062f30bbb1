// Cradda's own ground movement: the hopping walk 4, the walk back 5, the jumps 6-8, the
// landing 10, the rolls 197 and 198, the dash 200 and back dash 201, and the guard-cancel hop
// back 224 (the framework's hop with its own sound).
#include "battle/character/actions/common_action_ids.h"
#include "battle/fighter_kit/movement_actions.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_steps_local {

using namespace cradda;

constexpr std::int16_t kJumpUp = 6;
constexpr std::int16_t kJumpForward = 7;
constexpr std::int16_t kJumpBack = 8;
constexpr std::int16_t kRollInvulnerability = 3;
constexpr float kRollSpeed = 25.0f;

// Up in any walk: the jump by the stick along the facing, turned to the opponent first.
bool JumpsFromWalk(Cradda& t) {
    if (t.stickY >= 0) return false;
    t.FaceOpponent();
    const int along = t.stickX * t.facing;
    t.SetAction(along > 0 ? kJumpForward : along == 0 ? kJumpUp : kJumpBack);
    return true;
}

void EnterWalk(Cradda& t) {
    t.vx = 0.0f;
}

// Each step is a hop: a crouch that slides (part 0), the hop (parts 1 and 2) and, once
// forward is let go, a landing that slides to a stop (part 3).
void UpdateWalkForward(Cradda& t) {
    if (t.part == 0 || t.part == 3) {
        if (t.FollowFloor()) return;
        Slide(t, t.part == 0 ? 0.75f : 0.35f);
        if (t.part == 0 && JumpsFromWalk(t)) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            fighter_kit::PutOnFloor(t);
            t.vy = 0.0f;
            t.gravity = 0.0f;
            const bool onward = t.stickX * t.facing > 0 && t.stickY == 0;
            t.GotoPart(onward ? 0 : 3);
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundHop);
        t.vy = 8.5f;
        t.SetWalkVelocity(6.0f);
        t.gravity = 0.5f;
    }
}

void LaunchWalkBack(Cradda& t) {
    t.PlayCharacterSound(kSoundHopBack);
    t.SetWalkVelocity(-7.0f);
}

// A push back along the floor (part 1) that slows to a stop (part 2), again while back holds.
void UpdateWalkBack(Cradda& t) {
    if (t.FollowFloor()) return;
    if (JumpsFromWalk(t)) return;
    if (t.part == 0) Slide(t, 0.75f);
    if (t.part == 1) t.vx = std::min(0.0f, t.vx + 0.2f);
    if (t.part == 2) t.vx = std::min(0.0f, t.vx + 0.75f);
    if (t.StepAnimation()) {
        if (t.stickX * t.facing < 0 && t.stickY == 0) {
            t.GotoPart(1);
            LaunchWalkBack(t);
        } else {
            t.SetAction(kStand);
        }
        return;
    }
    if (PartStarted(t, 1)) LaunchWalkBack(t);
}

struct JumpArc {
    float speed;
    float vy;
    float gravity;
};

void UpdateJumpWith(Cradda& t, const JumpArc& jump) {
    if (t.part == 0) {
        if (t.FollowFloor()) return;
        if (!t.momentumFlag) t.StopMotion();
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            fighter_kit::Land(t);
            return;
        }
    }
    t.StepAnimation();
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundJump);
        t.SetWalkVelocity(jump.speed);
        t.vy = jump.vy;
        t.gravity = jump.gravity;
        t.momentumFlag = 0;
    }
}
void UpdateJumpUp(Cradda& t) {
    UpdateJumpWith(t, {0.0f, 17.0f, 0.7f});
}
void UpdateJumpForward(Cradda& t) {
    UpdateJumpWith(t, {6.5f, 15.5f, 0.65f});
}
void UpdateJumpBack(Cradda& t) {
    UpdateJumpWith(t, {-6.5f, 15.5f, 0.65f});
}

void UpdateLanding(Cradda& t) {
    if (t.FollowFloor()) return;
    t.StopMotion();
    StepEndsIn(t, kStand);
}

// A roll ends standing (crouching with the stick down); a story opponent in its stand with
// a moment of invulnerability.
void EndRoll(Cradda& t) {
    if (t.IsStoryOpponent()) {
        t.SetAction(common_action::kStoryStand);
        t.strikeInvulTimer = kRollInvulnerability;
        t.projectileInvulTimer = kRollInvulnerability;
        return;
    }
    t.SetAction(t.stickY > 0 ? kCrouchDown : kStand);
}

void EnterRoll(Cradda& t) {
    t.StopMotion();
}

// The rolls slide along the floor from part 1 and stop as part 2 begins; held on the floor
// until part 2 frame 10, where they turn to the opponent.
void UpdateRoll(Cradda& t, float speed) {
    const bool following = t.part > 2 || (t.part == 2 && t.frame >= 10);
    if (following) {
        if (t.FollowFloor()) return;
    } else {
        fighter_kit::PutOnFloor(t);
    }
    if (t.StepAnimation()) {
        EndRoll(t);
        return;
    }
    if (PartStarted(t, 1)) t.vx = speed;
    if (PartStarted(t, 2)) t.vx = 0.0f;
    if (FrameStarted(t, 2, 10)) fighter_kit::FaceByPosition(t);
}
void UpdateRollForward(Cradda& t) {
    UpdateRoll(t, kRollSpeed);
}
void UpdateRollBack(Cradda& t) {
    UpdateRoll(t, -kRollSpeed);
}

// The run of part 1 gives way to the stop (part 2) after 4 frames without forward, or 24.
void UpdateDash(Cradda& t) {
    if (t.FollowFloor()) return;
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.StopMotion();
        return;
    }
    if (PartStarted(t, 1)) LaunchDash(t);
    if (t.part == 1 && ((t.partTicks > 4 && !fighter_kit::HoldingForward(t)) || t.partTicks > 24)) {
        t.NextPart();
        return;
    }
    if (FrameStarted(t, 2, 3)) t.SetWalkVelocity(0.0f);
}

void UpdateBackDash(Cradda& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundDash);
        t.SetWalkVelocity(t.stickX * t.facing < 0 ? -13.0f : -9.0f);
        t.hitResult = 1;
    }
    if (PartStarted(t, 2)) t.SetWalkVelocity(0.0f);
}

constexpr fighter_kit::MovementNumbers kHopBackNumbers = {
    .guardCancelBackStep = {.speed = -12.0f,
                            .vy = 4.0f,
                            .gravity = 0.5f,
                            .fall = 0.0f,
                            .slideBrake = 2.0f,
                            .puffHeight = 80.0f,
                            .end = fighter_kit::BackStepEnd::kStopXAndGravity,
                            .landingStopsMotion = true},
};

void UpdateGuardCancelHopBack(Cradda& t) {
    for (const Cradda::Entry& entry : fighter_kit::MovementActions<Cradda, kHopBackNumbers>()) {
        if (entry.first != 224) continue;
        entry.update(t);
        break;
    }
    if (t.action == 224 && PartStarted(t, 1)) t.PlayCharacterSound(kSoundHopBack);
}

constexpr Cradda::Entry kCraddaSteps[] = {
    {4, 4, EnterWalk, UpdateWalkForward},
    {5, 5, EnterWalk, UpdateWalkBack},
    {6, 6, nullptr, UpdateJumpUp},
    {7, 7, nullptr, UpdateJumpForward},
    {8, 8, nullptr, UpdateJumpBack},
    {10, 10, nullptr, UpdateLanding},
    {197, 197, EnterRoll, UpdateRollForward},
    {198, 198, EnterRoll, UpdateRollBack},
    {200, 200, nullptr, UpdateDash},
    {201, 201, nullptr, UpdateBackDash},
    {224, 224, nullptr, UpdateGuardCancelHopBack},
};

}  // namespace cradda_steps_local
using namespace cradda_steps_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> StepActions() {
    return kCraddaSteps;
}

}  // namespace cradda
