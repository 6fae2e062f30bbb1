// The actions no input of the module starts: they run when a caller sets their id (a story
// action, a scripted event). The air dash slash 310, the air drop 409 and the line of
// bursts 599 have programs; 504, 572 and 573 have set-ups only, so they step their
// animation and end like the skills they set up for, instead of holding the fighter for good.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/common/air_drop.h"
#include "fighters/common/burst_line.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"

namespace {
namespace unstarted_actions_local {

using namespace vindra;
using namespace fighter_kit;

// 310: the air dash slash. It hangs, dashes 15 a frame through part 1 with a hit that
// re-arms 6 frames after each contact (3 in the dash), then rises a little and falls.
constexpr std::int16_t kDashSlash = 310;
constexpr std::int16_t kDashSlashHits = 99;
constexpr std::int16_t kDashPart = 1;
constexpr std::int16_t kFallPart = 2;
constexpr std::int16_t kReArmAfter = 5;
constexpr std::int32_t kDashFrames = 30;
constexpr std::int32_t kSwingEvery = 8;

void EnterDashSlash(Vindra& t) {
    t.vx = t.vy = 0.0f;
    t.actionCounter() = 0;
    RequestOrbitLaunch(t);
    t.gravity = 0.5f;
    Arm(t, kDashSlashHits);
}

void ReArmDashSlash(Vindra& t) {
    if (t.hitResult == 0) return;
    t.actionCounter() += t.part == kDashPart ? 2 : 1;
    if (t.actionCounter() > kReArmAfter) {
        t.hitResult = 0;
        t.actionCounter() = 0;
    }
}

void UpdateDashSlash(Vindra& t) {
    ReArmDashSlash(t);
    if (t.part == kDashPart) {
        if (t.partTicks == 0) t.vx = 15.0f;
        if (t.partTicks % kSwingEvery == 0) PlayCommonSound(kSoundSwing);
        if (t.partTicks > kDashFrames) {
            t.NextPart();
            t.vy = 6.0f;
            t.vx *= 0.5f;
        }
    } else if (t.part == kFallPart) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.vy = 0.0f;
            PutOnFloor(t);
            t.SetAction(kFall);
            return;
        }
    }
    StepEndsIn(t, kFall);
}

// 504: a hop forward (set up as the rising spin's follow-up, cancellable at once); it falls
// and lands, or falls on when its animation ends.
void EnterHop(Vindra& t) {
    t.skillSlot = kCardSpin;
    t.StopMotion();
    t.vx = 10.0f;
    t.vy = 10.0f;
    t.gravity = 0.55f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitsLeft = 1;
    t.hitResult = 1;
}
void UpdateHop(Vindra& t) {
    if (AirAttackLanded(t)) return;
    StepEndsIn(t, kFall);
}

// 572, 573: set up as the dash's; they stand where they are until their animation ends.
void EnterDashSetUp(Vindra& t) {
    EnterSkillFrame(t, kCardDash, SkillMotion::kStop);
    t.actionCounter() = 0;
    t.hitsLeft = 1;
}
void UpdateDashSetUp(Vindra& t) {
    BeginSkillUpdate(t, true, kCardDash);
    StepSkill(t);
}

constexpr Vindra::Entry kUnstartedActions[] = {
    {kDashSlash, kDashSlash, EnterDashSlash, UpdateDashSlash},
    air_drop::AirDropEntry<Vindra>(),
    {504, 504, EnterHop, UpdateHop},
    {572, 573, EnterDashSetUp, UpdateDashSetUp},
    burst_line::BurstLineEntry<Vindra>(),
};

}  // namespace unstarted_actions_local
}  // namespace

namespace vindra {

std::span<const Vindra::Entry> UnstartedActions() {
    return unstarted_actions_local::kUnstartedActions;
}

}  // namespace vindra
