// The attacks out of the forward dash: the body strike 408 (B) and the rising dive 418 (C).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_attack_steps.h"
#include "fighters/gorra/gorra_ids.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr float kBodyStrikeSpeed = 17.5f;
constexpr float kBodyStrikeFriction = 0.5f;
constexpr float kRisingDiveSpeed = 25.0f;
constexpr float kRisingDiveGravity = 0.5f;
constexpr float kRisingDiveBrake = 2.0f;

void UpdateBodyStrikeTick(Gorra& t) {
    Friction(t, kBodyStrikeFriction);
    StepEndsIn(t, kStand);
}

// The set-up already runs the strike's first tick: entered from a dash it moves 17.0.
void EnterBodyStrike(Gorra& t) {
    t.momentumFlag = 0;
    t.vx = kBodyStrikeSpeed;
    t.vy = 0.0f;
    t.actionCounter() = 0;
    t.hitsLeft = 1;
    t.hitResult = 0;
    UpdateBodyStrikeTick(t);
}

void UpdateBodyStrike(Gorra& t) {
    if (t.FollowFloor()) return;
    Friction(t, kBodyStrikeFriction);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) PlayCommonSound(kSoundStrike);
}

void EnterRisingDive(Gorra& t) {
    t.vy = 0.0f;
    t.gravity = 0.0f;
    DiveSpeed(t) = kRisingDiveSpeed;
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
}

// On the floor until frame 3, diving up along -20 degrees on frames 3-8, falling from frame
// 9, and sliding to a stop once landed in part 2.
void UpdateRisingDive(Gorra& t) {
    const bool grounded = (t.part == 0 && t.frame < 3) || t.part == 2;
    if (grounded && t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (t.part == 0) {
        if (t.frame < 3) Friction(t, 1.0f);
        if (t.frame >= 3 && t.frame <= 8) DiveStep(t);
        if (FrameStarted(t, 0, 4)) PlayCommonSound(kSoundStrike);
        if (FrameStarted(t, 0, 9)) t.gravity = kRisingDiveGravity;
    }
    if (t.part <= 1) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(2);
            PutOnFloor(t);
            t.vy = 0.0f;
        }
    }
    if (t.part == 2) t.vx = std::max(0.0f, t.vx - kRisingDiveBrake);
}

constexpr Gorra::Entry kDashAttackEntries[] = {
    {408, 408, EnterBodyStrike, UpdateBodyStrike},
    {418, 418, EnterRisingDive, UpdateRisingDive},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> DashAttackActions() {
    return kDashAttackEntries;
}

}  // namespace gorra
