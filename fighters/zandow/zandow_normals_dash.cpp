// The body attacks of the B and C buttons: the dash B 408 and dash C 418 that carry the run
// into a strike, and the falling strike 409. None of them shoots or spends spirit.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr float kDashStrikeSpeed = 17.5f;

void EnterDashB(Zandow& t) {
    t.vx = kDashStrikeSpeed;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.vy = 0.0f;
    t.hitsLeft = 1;
}
// The dash speed survives only on a momentum slide, as out of the dash itself.
void EnterDashC(Zandow& t) {
    t.vx = kDashStrikeSpeed;
    if (!t.momentumFlag) t.StopMotion();
    Arm(t);
}
void EnterFallingStrike(Zandow& t) {
    t.momentumFlag = 0;
    t.gravity = 0.35f;
    t.actionCounter() = 0;
    Arm(t);
}

void UpdateDashB(Zandow& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.35f);
    if (StepEndsIn(t, kCrouch)) return;
    if (AtFrame(t, 4)) PlayCommonSound(kSoundStrike);
}

void UpdateDashC(Zandow& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 8)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

void UpdateFallingStrike(Zandow& t) {
    if (AirAttackLanded(t)) return;
    StepEndsIn(t, kFall);
}

constexpr Zandow::Entry kZandowDashAttackEntries[] = {
    {408, 408, EnterDashB, UpdateDashB},
    {409, 409, EnterFallingStrike, UpdateFallingStrike},
    {418, 418, EnterDashC, UpdateDashC},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> DashAttackActions() {
    return kZandowDashAttackEntries;
}

}  // namespace zandow
