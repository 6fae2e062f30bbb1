// Cradda's hops: out of the crouch forward and back (206, 207), the high jumps from standing
// or from the crouch (208-210) and after a guard (220-222), the air hop 214 and its landing
// 215, and the dives 218 and 219 that splash down into a run.
#include <algorithm>

#include "battle/fighter_kit/movement_actions.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_hops_local {

using namespace cradda;

// Moves the fighter through her hop, high jump, air hop and dive actions, each update choosing its
// physics by the current part: take-off, flight or landing. The table at the end ties action ids
// to enter and update functions, and thin wrappers feed their speeds into shared bodies. An update
// settles gravity, floor and landing before it steps the animation, and a launch usually waits
// until that step reaches a given part or frame. Speed, gravity and part live in the fighter, so a
// row with a null enter function starts with the motion the action before left.
constexpr std::int32_t kEffectHighJump = 63;
constexpr std::int32_t kClearWeather = 0;
constexpr float kCrouchedLift = 100.0f;
constexpr float kHopLift = 80.0f;
// Has to agree with the constant of the same name in cradda_input.cpp, which starts 208 to 210 at
// this part from the crouch. With another number here the crouched start would be handled as
// flight.
constexpr std::int16_t kCrouchedJumpPart = 4;

void EnterHop(Cradda& t) {
    t.StopMotion();
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
}

// Out of the crouch, lifted 80 above it, and a landing that slides to a stop.
void UpdateHop(Cradda& t, int sound, float speed) {
    // Parts 0 and 3 stand on the floor and the others fall. FallInto is handed 3, the landing
    // part, so a touchdown leads back into this branch.
    if (t.part == 0 || t.part == 3) {
        if (t.FollowFloor()) return;
        Slide(t, t.part == 0 ? 0.75f : 0.35f);
    } else if (FallInto(t, 3)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    // Comes after the step, so the tick that opens part 1 also sets the speed and the lift; the
    // falling branch first meets part 1 a tick later, with vy already 4.5.
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(sound);
        t.vy = 4.5f;
        t.SetWalkVelocity(speed);
        t.gravity = 0.5f;
        t.y += kHopLift;
    }
}
void UpdateHopForward(Cradda& t) {
    UpdateHop(t, kSoundHop, 10.0f);
}
void UpdateHopBack(Cradda& t) {
    UpdateHop(t, kSoundHopBack, -10.0f);
}

struct HighJump {
    float speed;
    float vy;
    float gravity;
};

void LaunchHighJump(Cradda& t, const HighJump& jump) {
    t.PlayCharacterSound(kSoundJump);
    t.SetWalkVelocity(jump.speed);
    t.vy = jump.vy;
    t.gravity = jump.gravity;
    t.momentumFlag = 0;
    fighter_kit::Effect(t, kEffectHighJump, t.x, t.y);
}

// Grounded in its take-off (part 0, and the crouched start, part 4), grazing while it rises;
// the crouched start launches as it ends, 100 higher.
void UpdateHighJumpWith(Cradda& t, const HighJump& jump) {
    const bool grounded = t.part == 0 || t.part == kCrouchedJumpPart;
    if (grounded && t.FollowFloor()) return;
    if (!grounded && t.IsLanding()) {
        fighter_kit::Land(t);
        return;
    }
    // Renewed on every tick on the ground or rising, so the graze runs out soon after the top of
    // the jump, once vy is no longer above 0.
    if (t.IsOnGround() || t.vy > 0.0f) t.grazeTimer = 2;
    // Falling speed stops growing at 20. The upward jump, from 18.5 with gravity 0.55, gets there
    // after 70 ticks.
    if (!grounded) t.vy = std::max(-20.0f, t.vy - t.gravity);
    // Changes to part 2 shortly before the top. Upward, 18.5 less 27 times 0.55 is 3.65, so it
    // happens on the 27th tick of gravity; at 16 and 0.65 it is the 19th.
    if (t.part == 1 && t.vy < 4.0f) t.GotoPart(2);
    // The step has to stand first in this condition: it advances the animation in every part, and
    // its result matters just for the crouched start.
    if (t.StepAnimation() && t.part == kCrouchedJumpPart) {
        t.GotoPart(1);
        t.y += kCrouchedLift;
        LaunchHighJump(t, jump);
        // Leaves before the part 1 test below, which would otherwise see the part just opened and
        // launch again.
        return;
    }
    if (PartStarted(t, 1)) LaunchHighJump(t, jump);
}
void UpdateHighJumpUp(Cradda& t) {
    UpdateHighJumpWith(t, {0.0f, 18.5f, 0.55f});
}
void UpdateHighJumpForward(Cradda& t) {
    UpdateHighJumpWith(t, {8.0f, 16.0f, 0.65f});
}
void UpdateHighJumpBack(Cradda& t) {
    UpdateHighJumpWith(t, {-10.0f, 16.0f, 0.65f});
}
void UpdateGuardCancelJumpUp(Cradda& t) {
    UpdateHighJumpWith(t, {0.0f, 18.5f, 0.55f});
}
void UpdateGuardCancelJumpBack(Cradda& t) {
    UpdateHighJumpWith(t, {-8.0f, 16.0f, 0.65f});
}

// The least spirit at which a held D repeats the hop. The first hop is not tested here, since the
// input step asks for 200 before it starts 214.
std::int32_t AirHopSpirit(const Cradda& t) {
    return t.weather == kClearWeather ? 30 : 60;
}

// Each hop in the air: up 6, 6 more along the stick (within -8..8), 50 spirit.
void LaunchAirHop(Cradda& t) {
    t.vy = 6.0f;
    t.gravity = 0.3f;
    // flightAngle holds just a sign here: 1 along the facing, -1 against it, 0 for neither. A vx
    // of 5 pushed forward makes 11 and is cut to 8; a vx of -8 pushed forward becomes -2.
    t.vx = std::clamp(t.vx + 6.0f * t.flightAngle(), -8.0f, 8.0f);
    t.ConsumeSpirit(50, t.weather == kClearWeather ? 30 : 60);
    t.FaceOpponent();
}

void UpdateAirHop(Cradda& t) {
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        fighter_kit::PutOnFloor(t);
        t.vy = 0.0f;
        t.gravity = 0.0f;
        // From part 1 on she lands in the common landing with her motion stopped. Touching down
        // still in part 0 goes to 215 instead and leaves vx alone, so that UpdateAirHopLanding has
        // speed to slide off.
        if (t.part > 0) {
            t.SetAction(kLanding);
            t.StopMotion();
        } else {
            t.SetAction(kAirHopLanding);
        }
        return;
    }
    // A repeat has to wait until frame 5 of part 1, so holding D cannot spend spirit on every
    // tick.
    const bool mayHopAgain = (t.part == 1 && t.frame > 4) || t.part == 2;
    if (mayHopAgain && t.heldCounts[kButtonD] > 0 && t.spirit >= AirHopSpirit(t)) {
        const int along = t.stickX * t.facing;
        t.flightAngle() = along > 0 ? 1.0f : along < 0 ? -1.0f : 0.0f;
        t.GotoPart(1);
        LaunchAirHop(t);
        PlayCommonSound(kSoundSwing);
        // The repeat has launched by itself; going on to the part 1 test below could launch and
        // charge for it twice.
        return;
    }
    if (t.StepAnimation()) {
        t.FaceOpponent();
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) LaunchAirHop(t);
    if (PartStarted(t, 2)) {
        t.gravity = 0.5f;
        t.FaceOpponent();
    }
    if (t.part == 1 && t.frameTimer == 0) PlayCommonSound(kSoundSwing);
}

void UpdateAirHopLanding(Cradda& t) {
    if (t.FollowFloor()) return;
    Slide(t, 0.75f);
    StepEndsIn(t, kStand);
}

void EnterDive(Cradda& t) {
    t.StopMotion();
}

// The splash down: the contact mark, the slam and its ring of drops.
void SplashDown(Cradda& t, std::int16_t part) {
    t.hitResult = 1;
    t.GotoPart(part);
    t.PlayCharacterSound(kSoundSlam);
    ShakeCamera(8.0f);
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    RingDrops(t);
}

// The spirit is spent here, at the launch, and not on entering the action, so a dive cut short in
// its wind-up costs nothing.
void LaunchDive(Cradda& t, float speed, float vy, float gravity) {
    t.ConsumeSpirit(200, 60);
    t.vx = speed;
    t.vy = vy;
    t.gravity = gravity;
}

void UpdateDiveDown(Cradda& t) {
    if (t.part <= 1) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            SplashDown(t, 2);
            return;
        }
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) LaunchDive(t, 0.0f, -25.0f, 0.5f);
    if (PartStarted(t, 3)) StartDashRun(t);
}

// Forward from part 0, back from part 3; each lands in the part after it and runs on.
void UpdateDive(Cradda& t) {
    const bool grounded = t.part == 2 || t.part == 5;
    if (grounded) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            // Parts 0 and 1 are the forward flight and land in 2; parts 3 and 4 are the backward
            // one and land in 5.
            SplashDown(t, t.part < 2 ? 2 : 5);
            return;
        }
    }
    if (t.StepAnimation()) {
        StartDashRun(t);
        return;
    }
    if (FrameStarted(t, 0, 2)) LaunchDive(t, 15.0f, -10.0f, 0.75f);
    if (FrameStarted(t, 3, 2)) LaunchDive(t, -15.0f, -10.0f, 0.75f);
    // The forward landing, part 2, would play on into part 3, the backward dive's take-off.
    // Catching part 3 as it starts turns that into the run.
    if (PartStarted(t, 3)) StartDashRun(t);
}

// Each row gives the first and last id it covers, so 221 and 222 share one update.
constexpr Cradda::Entry kCraddaHops[] = {
    {206, 206, EnterHop, UpdateHopForward},
    {207, 207, EnterHop, UpdateHopBack},
    {208, 208, nullptr, UpdateHighJumpUp},
    {209, 209, nullptr, UpdateHighJumpForward},
    {210, 210, nullptr, UpdateHighJumpBack},
    {214, 214, nullptr, UpdateAirHop},
    {215, 215, nullptr, UpdateAirHopLanding},
    {218, 218, EnterDive, UpdateDiveDown},
    {219, 219, EnterDive, UpdateDive},
    {220, 220, nullptr, UpdateGuardCancelJumpUp},
    {221, 222, nullptr, UpdateGuardCancelJumpBack},
};

}  // namespace cradda_hops_local
using namespace cradda_hops_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> HopActions() {
    return kCraddaHops;
}

}  // namespace cradda
