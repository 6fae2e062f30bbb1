// Guard reactions 150-167 (standing, crouching, air) and the air recoveries 180-181.
#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/common_action_steps.h"

namespace common_action {

namespace {

constexpr float kGuardFriction = 0.6f;
constexpr float kGuardCornerPush = 0.75f;
constexpr float kAirGravity = 0.75f;
// Kept in actionCounters[0] and counted down by AirCountdown, which turns what is left into the
// corner push.
constexpr std::int16_t kGuardCornerPushFrames = 7;
constexpr float kGuardWallBrake = 1.0f;
constexpr float kRecoverySpeedX = 8.0f;
constexpr float kRecoverySpeedY = 12.5f;
constexpr float kRecoveryEffectHeight = 100.0f;

// The push-back of a ground guard by guard level (0-3).
float GuardSpeed(int level) {
    constexpr float kSpeeds[] = {-6.0f, -10.0f, -13.0f, -14.5f};
    // The mask keeps the index inside the four speeds; level 4 would wrap to 0.
    return kSpeeds[level & 3];
}

// Each block of four ids starts at level 0: 161 belongs to the block from 159, so its level is 2
// and its speed -13. The air guards 158 and 167 do not use this.
int GuardLevel(std::int16_t id) {
    const int first = id >= 159 ? (id >= 163 ? 163 : 159) : (id >= 154 ? 154 : 150);
    return id - first;
}

void EnterGroundGuard(CharacterEx& f) {
    f.vx = GuardSpeed(GuardLevel(f.action));
    f.vy = 0.0f;
    f.hitResult = 0;
    f.actionCounters[0] = 0;
}

// 150-157 open a new guard: push guard may be used again.
void EnterFreshGuard(CharacterEx& f) {
    EnterGroundGuard(f);
    f.pushGuardUsed = 0;
}

void EnterAirGuard(CharacterEx& f) {
    f.vx = -6.0f;
    f.vy = 12.0f;
    f.gravity = kAirGravity;
    f.actionCounters[0] = kGuardCornerPushFrames;
    f.actionCounters[1] = 0;
    f.pushGuardUsed = 0;
}

// A lower hop than 158. Like 159-166 it leaves pushGuardUsed as it was, so a push guard already
// spent stays spent.
void EnterAirGuardVariant(CharacterEx& f) {
    f.vx = -6.0f;
    f.vy = 8.0f;
    f.gravity = kAirGravity;
    f.actionCounters[0] = kGuardCornerPushFrames;
}

// The weakest guard slows from -6 to -5.4 on its first tick and pushes the attacker with about
// -4.05 at a wall. It comes to rest after about ten ticks.
void GuardSlide(CharacterEx& f, std::int16_t next) {
    f.FollowFloor();
    Friction(f, kGuardFriction);
    CornerPush(f, kGuardCornerPush);
    StepTo(f, next);
}
void UpdateStandingGuard(CharacterEx& f) {
    GuardSlide(f, kStand);
}
void UpdateCrouchingGuard(CharacterEx& f) {
    GuardSlide(f, kCrouch);
}

// Lands in 10, whose entry runs before the fighter is put on the ground.
bool LandInLanding(CharacterEx& f) {
    if (!f.IsLanding()) return false;
    f.SetAction(kLanding);
    f.y = 0.0f;
    f.StopMotion();
    // The caller must return on true, or the rest of its tick would act on the landing action.
    return true;
}

void UpdateAirGuard(CharacterEx& f) {
    // With gravity 0.75 the starting 12 of guard 158 is used up on the 16th tick, and from then on
    // the fighter falls. If the animation ends before the landing, the fighter goes on in the fall
    // 9.
    f.vy -= f.gravity;
    if (LandInLanding(f)) return;
    AirCountdown(f, kGuardWallBrake);
    StepTo(f, kFall);
}

void EnterRecovery(CharacterEx& f, float vx) {
    // Stops the old movement first, since the new speeds are set right after it.
    f.StopMotion();
    f.vx = vx;
    f.vy = kRecoverySpeedY;
    f.gravity = kAirGravity;
    EffectAt(f, kEffectAirRecovery, 0.0f, kRecoveryEffectHeight, kLayerFront);
    f.rotationZ = 0.0f;
}
void EnterRecoverForward(CharacterEx& f) {
    EnterRecovery(f, kRecoverySpeedX);
}
void EnterRecoverBack(CharacterEx& f) {
    EnterRecovery(f, -kRecoverySpeedX);
}

void UpdateRecovery(CharacterEx& f) {
    f.vy -= f.gravity;
    if (LandInLanding(f)) return;
    // The result is ignored: the end of the animation does not end a recovery. It leaves by
    // landing, or by the check below.
    f.StepAnimation();
    // With noFloor set, the recovery gives way to the fall 9 as soon as part 1 begins.
    if (PartStarted(f, 1) && f.noFloor) f.SetAction(kFall);
}

// 150-157 and 159-166 share their per-frame programs and differ in set-up: only the first range
// frees the push guard again.
constexpr CommonActionEntry kGuardEntries[] = {
    {150, 153, EnterFreshGuard, UpdateStandingGuard},
    {154, 157, EnterFreshGuard, UpdateCrouchingGuard},
    {158, 158, EnterAirGuard, UpdateAirGuard},
    {159, 162, EnterGroundGuard, UpdateStandingGuard},
    {163, 166, EnterGroundGuard, UpdateCrouchingGuard},
    {167, 167, EnterAirGuardVariant, UpdateAirGuard},
    {180, 180, EnterRecoverForward, UpdateRecovery},
    {181, 181, EnterRecoverBack, UpdateRecovery},
};

}  // namespace

std::span<const CommonActionEntry> GuardActions() {
    return kGuardEntries;
}

}  // namespace common_action
