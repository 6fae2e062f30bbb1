// Air hit reactions 70-89: flying with the received knockback, wall slams and bounces, and
// landing into the knock-down 97 or the ground bounce 89.
#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/common_action_steps.h"
#include "battle/floor_table.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"

namespace common_action {

namespace {

constexpr float kLightGravity = 0.5f;
constexpr float kGravity = 0.8f;
constexpr float kHeavyGravity = 1.3f;
constexpr std::int16_t kCornerPushFrames = 7;
constexpr float kSlowestDrift = 2.0f;  // action 70 never drifts slower than this
constexpr float kDriftBrake = 0.5f;
constexpr float kWallBrake = 1.0f;
constexpr float kFlyingWallBrake = 2.5f;
constexpr float kSlamSpeed = -25.0f;
constexpr float kBounceSpeed = -15.0f;
constexpr float kWallEffectOffset = -50.0f;
constexpr float kWallEffectHeight = 100.0f;
constexpr float kSparkHeight = 100.0f;
constexpr std::int16_t kSlamHitStop = 5;
constexpr float kSpinPerFrame = 30.0f;
constexpr float kBounceSpinPerFrame = 40.0f;
constexpr float kSmallShake = 2.0f;
constexpr float kBigShake = 5.0f;
constexpr float kWallBounceShake = 4.0f;
// A landing speed of -20 is held as -2000 in its counter, and 2000 x 0.0025 gives a bounce of 5.
constexpr float kBounceBackScale = 0.0025f;  // a quarter of the landing speed (kept x100)
constexpr float kBounceGravity = 0.25f;

// Turns the stored knockback into motion. Here vx counts along the fighter's facing, so a positive
// knockbackX sends the fighter backwards, and HitWall therefore looks for negative speeds.
void TakeKnockback(CharacterEx& f, float gravity) {
    f.vx = -f.knockbackX;
    f.vy = f.knockbackY;
    f.gravity = gravity;
}

// Counter 0 keeps the sign of the starting vx, because UpdateDrift must know the direction even
// after the speed has been braked. With no sideways knockback it is 0 and vx is left alone by the
// braking.
void EnterDrift(CharacterEx& f) {
    TakeKnockback(f, kGravity);
    f.actionCounters[0] = static_cast<std::int16_t>(f.vx > 0.0f ? 1 : (f.vx < 0.0f ? -1 : 0));
    HitReactionSetup(f);
}

// Counter 0 starts as a number of frames here, not as the direction that action 70 keeps in it, so
// its meaning depends on the running action.
void EnterLaunch(CharacterEx& f) {
    TakeKnockback(f, kLightGravity);
    f.actionCounters[0] = kCornerPushFrames;
    HitReactionSetup(f);
}

void EnterHeavy(CharacterEx& f) {
    TakeKnockback(f, kHeavyGravity);
    HitReactionSetup(f);
}

void EnterFlying(CharacterEx& f) {
    TakeKnockback(f, kGravity);
    f.actionCounters[0] = kCornerPushFrames;
    HitReactionSetup(f);
}

void EnterBlowAway(CharacterEx& f) {
    TakeKnockback(f, kGravity);
    HitReactionSetup(f);
}

// The wall is behind the fighter: facing 1 puts the effects 50 units to the left, facing -1 puts
// them 50 to the right. They must be placed before ThrowOffWall reverses the facing.
void WallEffects(CharacterEx& f) {
    const float dx = kWallEffectOffset * static_cast<float>(f.facing);
    EffectAt(f, kEffectWallImpact, dx, kWallEffectHeight, kLayerFront);
    EffectAt(f, kEffectWallDust, dx, kWallEffectHeight, kLayerFront);
}

// Stops the fighter dead against the wall. Gravity is zeroed too, so the fall in UpdateWallSlam
// has no effect until ThrowOffWall gives gravity back in part 1. The pivot moves to the body
// because the fighter spins from that part on.
void EnterWallSlam(CharacterEx& f) {
    f.stageBound = 1;
    f.snapToFloor = 1;
    f.AdvanceWeatherForecast();
    ImpactSparks(f, kSparkHeight);
    ++f.actionCounters[0];
    f.pivotX = f.bodyPivotX;
    f.pivotY = f.bodyPivotY;
    f.hitStop = kSlamHitStop;
    WallEffects(f);
    f.vx = f.vy = f.gravity = 0.0f;
    ShakeCamera(kSmallShake);
    PlayCommonSound(kSoundImpact);
    f.rotationZ = 0.0f;
}

void EnterSpin(CharacterEx& f) {
    TakeKnockback(f, kGravity);
    f.pivotX = f.bodyPivotX;
    f.pivotY = f.bodyPivotY;
    HitReactionSetup(f);
}

void EnterWallBounce(CharacterEx& f) {
    EnterWallBounceWithSparksAt(f, 0.0f);
}

// Leaves actionCounters 0 and 1 untouched, since they carry the landing speed that
// UpdateGroundBounce turns into the rebound.
void EnterGroundBounce(CharacterEx& f) {
    f.stageBound = 1;
    f.snapToFloor = 1;
    f.AdvanceWeatherForecast();
    EffectAt(f, kEffectGroundDust, 0.0f, 0.0f, kLayerBack);
    ImpactSparks(f, kSparkHeight);
    f.rotationZ = 0.0f;
}

// The landing of 71-75: the ground bounce under weather 18's rule, else the knock-down.
void LandHard(CharacterEx& f, float y, float shake) {
    // The bounce ignores y and shake; they matter only for the knock-down.
    if (f.groundBounce) {
        ShortenWeather18(f);
        BounceLanding(f);
    } else {
        KnockDownLanding(f, y, shake);
    }
}

// Brakes by 0.5 a frame towards a speed of 2 in the starting direction. From 2.3 the step gives
// 1.8, which the second test lifts back to 2; a start slower than 2 is raised to 2 at once.
void UpdateDrift(CharacterEx& f) {
    if (f.actionCounters[0] > 0) {
        if (f.vx > kSlowestDrift) f.vx -= kDriftBrake;
        if (f.vx < kSlowestDrift) f.vx = kSlowestDrift;
    } else if (f.actionCounters[0] < 0) {
        if (f.vx < -kSlowestDrift) f.vx += kDriftBrake;
        if (f.vx > -kSlowestDrift) f.vx = -kSlowestDrift;
    }
    f.vy -= f.gravity;
    WallBrake(f, kWallBrake);
    if (f.IsLanding()) {
        f.StopMotion();
        f.y = 0.0f;
        f.SetAction(kLanding);
        return;
    }
    StepTo(f, kFall);
}

void UpdateLaunch(CharacterEx& f) {
    if (RiseEnded(f)) return;
    f.vy -= f.gravity;
    // With gravity 0.5, a vy of 10 becomes 9.5 and then 9 in one frame. A vy of 0.5 reaches 0 in
    // the first step and skips the second, so falling gains only 0.5 a frame.
    if (f.vy > 0.0f) f.vy -= f.gravity;  // rising falls off twice as fast
    if (f.IsLanding()) {
        LandHard(f, FloorHeightAt(f.x), kSmallShake);
        return;
    }
    AirCountdown(f, kWallBrake);
    f.StepAnimation();
}

void UpdateHeavy(CharacterEx& f) {
    if (RiseEnded(f)) return;
    f.vy -= f.gravity;
    if (f.IsLanding()) {
        LandHard(f, 0.0f, kSmallShake);
        return;
    }
    WallBrake(f, kWallBrake);
    f.StepAnimation();
}

// 73, 75 and 88: part 1 picks the flight (part 2) or the straight drop (part 3); true
// when it did.
bool PickFlightPart(CharacterEx& f) {
    // With vy at 0 no choice is made and part 1 plays on. The test on vx separates a flight from a
    // drop straight up or down.
    if (!PartStarted(f, 1) || f.vy == 0.0f) return false;
    f.GotoPart(f.vx != 0.0f ? 2 : 3);
    return true;
}

void UpdateFlying(CharacterEx& f) {
    if (f.IsLanding()) {
        LandHard(f, 0.0f, kBigShake);
        return;
    }
    f.StepAnimation();
    // The countdown is skipped in the frame that jumps to another part.
    if (!PickFlightPart(f)) AirCountdown(f, kFlyingWallBrake);
}

// 74 and 75 at a wall: a fast or bouncing fighter slams into it, a slower one bounces off;
// true when one started.
bool HitWall(CharacterEx& f) {
    if (!AtWall(f)) return false;
    // Examples: vx -30 slams and vx -20 bounces off, while vx -10 does neither and the action
    // carries on. With groundBounce set, even -10 slams. The caller has to stop after true,
    // because a new action has already been set.
    if (f.vx <= kSlamSpeed || f.groundBounce) {
        ShortenWeather18(f);
        f.SetAction(kWallSlam);
        return true;
    }
    if (f.vx <= kBounceSpeed) {
        f.SetAction(kWallBounce);
        return true;
    }
    return false;
}

void UpdateBlowAway(CharacterEx& f) {
    if (RiseEnded(f)) return;
    // The wall is tested before the landing, so a fighter reaching both in one frame gets the wall
    // reaction. Action 75 tests them the other way round and lands.
    if (HitWall(f)) return;
    f.vy -= f.gravity;
    if (f.IsLanding()) {
        LandHard(f, 0.0f, kSmallShake);
        return;
    }
    f.StepAnimation();
}

void UpdateBlowAwayFlying(CharacterEx& f) {
    if (f.IsLanding()) {
        LandHard(f, 0.0f, kBigShake);
        return;
    }
    if (HitWall(f)) return;
    f.StepAnimation();
    PickFlightPart(f);
}

// Bouncing off the wall: part 1 turns the fighter round and throws it back.
void ThrowOffWall(CharacterEx& f, float vx, float vy) {
    // The gate matters because facing is reversed below; run on each frame, it would turn the
    // fighter back and forth.
    if (!PartStarted(f, 1)) return;
    f.vx = vx;
    f.vy = vy;
    f.gravity = kLightGravity;
    // With facing 1 and the wall on the left, vx -3 would push into the wall. After the turn to -1
    // the same -3 moves the fighter right, away from it.
    f.facing = static_cast<std::int8_t>(-f.facing);
}

void UpdateWallSlam(CharacterEx& f) {
    if (f.part > 0) f.rotationZ -= kSpinPerFrame;
    f.vy -= f.gravity;
    if (f.IsLanding()) {
        LandFromSpin(f, 0.0f, kKnockedDown);
        return;
    }
    f.StepAnimation();
    ThrowOffWall(f, -3.0f, 10.0f);
}

// Spins from the first frame, unlike the wall slam, which waits for part 1. The landing uses the
// floor height under the fighter, and groundBounce decides whether it leads to a bounce or a
// knock-down.
void UpdateSpin(CharacterEx& f) {
    f.rotationZ -= kSpinPerFrame;
    f.vy -= f.gravity;
    if (!f.IsLanding()) {
        f.StepAnimation();
        return;
    }
    LandFromSpin(f, FloorHeightAt(f.x), f.groundBounce ? kGroundBounce : kKnockedDown);
}

void UpdateWallBounce(CharacterEx& f) {
    f.vy -= f.gravity;
    if (f.IsLanding()) {
        KnockDownLanding(f, 0.0f, kSmallShake);
        return;
    }
    f.StepAnimation();
    ThrowOffWall(f, -5.0f, 3.0f);
}

// The same flight as action 73, but the landing bounces without asking groundBounce.
void UpdateAlwaysBounce(CharacterEx& f) {
    if (f.IsLanding()) {
        BounceLanding(f);
        return;
    }
    f.StepAnimation();
    if (!PickFlightPart(f)) AirCountdown(f, kFlyingWallBrake);
}

void UpdateGroundBounce(CharacterEx& f) {
    // During part 0 the fighter is still on the floor, so the landing is not tested until the
    // rebound has begun; otherwise the bounce could end before it started.
    if (f.part > 0) {
        f.rotationZ -= kBounceSpinPerFrame;
        f.vy -= f.gravity;
        if (f.IsLanding()) {
            LandFromSpin(f, 0.0f, kKnockedDown);
            return;
        }
    }
    f.StepAnimation();
    if (PartStarted(f, 1)) {
        f.vx = f.actionCounters[0] * kBounceBackScale;
        // The minus sign turns the downward landing speed into an upward one, while the sideways
        // speed keeps its direction at a quarter of its size.
        f.vy = -f.actionCounters[1] * kBounceBackScale;
        f.gravity = kBounceGravity;
        f.pivotX = f.bodyPivotX;
        f.pivotY = f.bodyPivotY;
    }
}

// Actions that share an entry function differ only in their update: 73 with 88, and 74 with 75.
constexpr CommonActionEntry kAirHitEntries[] = {
    {70, 70, EnterDrift, UpdateDrift},
    {71, 71, EnterLaunch, UpdateLaunch},
    {72, 72, EnterHeavy, UpdateHeavy},
    {73, 73, EnterFlying, UpdateFlying},
    {74, 74, EnterBlowAway, UpdateBlowAway},
    {75, 75, EnterBlowAway, UpdateBlowAwayFlying},
    {76, 76, EnterWallSlam, UpdateWallSlam},
    {77, 77, EnterSpin, UpdateSpin},
    {78, 78, EnterWallBounce, UpdateWallBounce},
    {88, 88, EnterFlying, UpdateAlwaysBounce},
    {89, 89, EnterGroundBounce, UpdateGroundBounce},
};

}  // namespace

// The spark height is a parameter so that callers can vary it; action 78 uses 0. Unlike the wall
// slam, this sets no hit stop and leaves the pivot where it was.
void EnterWallBounceWithSparksAt(CharacterEx& f, float sparkHeight) {
    f.stageBound = 1;
    f.snapToFloor = 1;
    f.AdvanceWeatherForecast();
    ImpactSparks(f, sparkHeight);
    ++f.actionCounters[0];
    f.vx = f.vy = f.gravity = 0.0f;
    ShakeCamera(kWallBounceShake);
    PlayCommonSound(kSoundImpact);
    WallEffects(f);
    f.rotationZ = 0.0f;
}

// The span points at a table with static lifetime, so it stays valid for the whole program.
std::span<const CommonActionEntry> AirHitActions() {
    return kAirHitEntries;
}

}  // namespace common_action
