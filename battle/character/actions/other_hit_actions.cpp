// The other hit reactions 140-149: short slides, a launch that lies down in part 5, and a
// slow spinning fall.
#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/common_action_steps.h"

namespace common_action {

namespace {

constexpr float kOtherHitFriction = 0.6f;
constexpr float kOtherHitCornerPush = 0.75f;
constexpr float kLaunchGravity = 0.5f;
constexpr std::int32_t kHoldTicks = 40;  // 143 holds its part 1 this long
constexpr int kLaunchEndPart = 5;
constexpr float kOtherHitSpinPerFrame = 30.0f;
constexpr float kOtherHitLandingShake = 2.0f;
// A quarter of 0.5 leaves 0.125 a frame for the fall.
constexpr float kSlowFall = 0.25f;  // of gravity, once 149 falls

void OtherHitSlide(CharacterEx& f, float vx) {
    f.vx = vx;
    f.vy = 0.0f;
    f.actionCounters[0] = 0;
    HitReactionSetup(f);
}

void EnterSlide(CharacterEx& f) {
    OtherHitSlide(f, -11.0f);
}
void EnterLongSlide(CharacterEx& f) {
    OtherHitSlide(f, -12.0f);
}

// With 0.5 of gravity a frame, the 14.0 of upward speed is used up after 28 steps.
void EnterLaunchOtherHit(CharacterEx& f) {
    f.vx = -10.0f;
    f.vy = 14.0f;
    f.gravity = kLaunchGravity;
    HitReactionSetup(f);
}

// The spin keeps its rotation on entry.
void EnterSpinFall(CharacterEx& f) {
    // This entry does not go through HitReactionSetup, so it sets the pivot and both stage flags
    // itself. The 17.5 of upward speed lasts 35 steps of gravity.
    f.vx = -3.0f;
    f.vy = 17.5f;
    f.gravity = kLaunchGravity;
    f.pivotX = f.bodyPivotX;
    f.pivotY = f.bodyPivotY;
    f.stageBound = 1;
    f.snapToFloor = 1;
}

void UpdateSlide(CharacterEx& f) {
    f.FollowFloor();
    Friction(f, kOtherHitFriction);
    CornerPush(f, kOtherHitCornerPush);
    StepTo(f, kStand);
}

void UpdateHeldSlide(CharacterEx& f) {
    f.FollowFloor();
    Friction(f, kOtherHitFriction);
    // The hold ends after 40 ticks, and the return skips the push and the animation step for that
    // frame.
    if (f.part == 1 && f.partTicks >= kHoldTicks) {
        f.NextPart();
        return;
    }
    CornerPush(f, kOtherHitCornerPush);
    StepTo(f, kStand);
}

// When RiseEnded returns true, gravity and the landing test are skipped for that frame. Otherwise
// landing is tested before the animation, so a fighter that touches down is not sent to part 5 in
// the same frame.
void UpdateLaunchOtherHit(CharacterEx& f) {
    if (RiseEnded(f)) return;
    f.vy -= f.gravity;
    if (f.IsLanding()) {
        KnockDownLanding(f, 0.0f, kOtherHitLandingShake);
        return;
    }
    if (f.StepAnimation()) f.GotoPart(kLaunchEndPart);
}

void UpdateSpinFall(CharacterEx& f) {
    f.rotationZ -= kOtherHitSpinPerFrame;
    // The test uses the speed before this frame's step, so full gravity applies while rising and
    // the weak one from exactly zero downward.
    f.vy -= f.vy > 0.0f ? f.gravity : f.gravity * kSlowFall;
    if (f.IsLanding()) {
        LandFromSpin(f, 0.0f, kKnockedDown);
        return;
    }
    f.StepAnimation();
}

constexpr CommonActionEntry kOtherHitEntries[] = {
    {140, 140, EnterSlide, UpdateSlide},
    {143, 143, EnterLongSlide, UpdateHeldSlide},
    {144, 144, EnterLongSlide, UpdateSlide},
    {145, 145, EnterLaunchOtherHit, UpdateLaunchOtherHit},
    {149, 149, EnterSpinFall, UpdateSpinFall},
};

}  // namespace

std::span<const CommonActionEntry> OtherHitActions() {
    return kOtherHitEntries;
}

}  // namespace common_action
