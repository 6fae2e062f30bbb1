// Ground hit reactions 50-67: a slide back with friction, then standing or crouching.
#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/common_action_steps.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"

namespace common_action {

namespace {

constexpr float kCornerPush = 0.75f;
constexpr float kHeavyFriction = 3.0f;
constexpr float kFriction = 1.5f;
constexpr float kReboundBrake = 0.75f;
constexpr float kSlideBrake = 1.5f;
constexpr float kReboundSpeed = -8.0f;  // slower than this against a wall rebounds
constexpr float kReboundShake = 2.0f;

// The hit's id alone decides the speed. 54, 60 and 66 start at 0 and are the ones run by Hold,
// which has no friction or corner push. An id added to the table without a case here gets -20.
float EntrySpeed(std::int16_t id) {
    switch (id) {
        case 50:
        case 57:
        case 63:
            return -15.0f;
        case 52:
        case 53:
        case 59:
        case 65:
            return -25.0f;
        case 54:
        case 60:
        case 66:
            return 0.0f;
        case 56:
        case 62:
            return -10.0f;
        default:  // 51, 55, 58, 61, 64, 67
            return -20.0f;
    }
}

// The received knockback is discarded: ground reactions slide at their own speed.
void EnterGroundHit(CharacterEx& f) {
    f.vx = EntrySpeed(f.action);
    f.vy = 0.0f;
    f.knockbackX = 0.0f;
    f.knockbackY = 0.0f;
    HitReactionSetup(f);
}

// 53, 59 and 65 all start at -25, fast enough to rebound if a wall is near.
void EnterRebound(CharacterEx& f) {
    EnterGroundHit(f);
    f.actionCounters[0] = 0;
    f.actionCounters[1] = 0;  // 1 once it has rebounded off a wall
}

// Friction comes before the corner push, so the attacker receives the speed already reduced: -20
// becomes -18.5 and pushes with -13.875 at a wall. The animation's end, not the end of the slide,
// leaves the action, so StepTo comes last.
void Slide(CharacterEx& f, float friction, std::int16_t next) {
    f.FollowFloor();
    Friction(f, friction);
    CornerPush(f, kCornerPush);
    StepTo(f, next);
}

void UpdateHeavyGroundHit(CharacterEx& f) {
    Slide(f, kHeavyFriction, kStand);
}
void UpdateStanding(CharacterEx& f) {
    Slide(f, kFriction, kStand);
}
void UpdateCrouching(CharacterEx& f) {
    Slide(f, kFriction, kCrouch);
}

// From -25 the slide loses 1.5 per tick. Meeting the wall on tick 11, at -8.5, rebounds; on tick
// 12, at -7, it does not and the slide simply runs out. After the flip vx is positive and loses
// 0.75 per tick down to 0, so the wall test does not fire again from the rebound itself.
void UpdateRebound(CharacterEx& f) {
    f.FollowFloor();
    std::int16_t& rebounded = f.actionCounters[1];
    // Friction stops once the counter is set; the other brake takes over for the forward movement.
    if (f.vx < 0.0f && rebounded == 0) Friction(f, kFriction);
    if (f.vx > 0.0f && rebounded == 1) {
        f.vx -= kReboundBrake;
        if (f.vx < 0.0f) f.vx = 0.0f;
    }
    if (AtWall(f) && f.vx < kReboundSpeed) {
        f.vx = -f.vx;
        rebounded = 1;
        ShakeCamera(kReboundShake);
        PlayCommonSound(kSoundImpact);
    }
    StepTo(f, kStand);
}

void Hold(CharacterEx& f, std::int16_t next) {
    f.FollowFloor();
    StepTo(f, next);
}
void UpdateHoldStanding(CharacterEx& f) {
    Hold(f, kStand);
}
void UpdateHoldCrouching(CharacterEx& f) {
    Hold(f, kCrouch);
}

// Only a forward slide brakes: these reactions keep sliding back at their entry speed.
void KeepSliding(CharacterEx& f, std::int16_t next) {
    f.FollowFloor();
    if (f.vx > 0.0f) {
        f.vx -= kSlideBrake;
        if (f.vx < 0.0f) f.vx = 0.0f;
    }
    // Since vx is not braked, 55, 61 and 67 push the attacker with the same -20 * 0.75 = -15 on
    // each tick at the wall.
    CornerPush(f, kCornerPush);
    StepTo(f, next);
}
void UpdateKeepSlidingStanding(CharacterEx& f) {
    KeepSliding(f, kStand);
}
void UpdateKeepSlidingCrouching(CharacterEx& f) {
    KeepSliding(f, kCrouch);
}

// UpdateRebound has to be paired with EnterRebound, which clears the counter it reads; a leftover
// 1 would switch off the friction. Ranges must not overlap, here or with another group.
constexpr CommonActionEntry kGroundHitEntries[] = {
    {50, 52, EnterGroundHit, UpdateHeavyGroundHit},
    {53, 53, EnterRebound, UpdateRebound},
    {54, 54, EnterGroundHit, UpdateHoldStanding},
    {55, 55, EnterGroundHit, UpdateKeepSlidingStanding},
    {56, 58, EnterGroundHit, UpdateStanding},
    {59, 59, EnterRebound, UpdateRebound},
    {60, 60, EnterGroundHit, UpdateHoldStanding},
    {61, 61, EnterGroundHit, UpdateKeepSlidingStanding},
    {62, 64, EnterGroundHit, UpdateCrouching},
    {65, 65, EnterRebound, UpdateRebound},
    {66, 66, EnterGroundHit, UpdateHoldCrouching},
    {67, 67, EnterGroundHit, UpdateKeepSlidingCrouching},
};

}  // namespace

// FindCommonAction keeps pointers to these entries for the whole run, so the table needs static
// storage.
std::span<const CommonActionEntry> GroundHitActions() {
    return kGroundHitEntries;
}

}  // namespace common_action
