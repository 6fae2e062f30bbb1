// Skill slot 2, variant 2 (skill index 10): the leap 550-553, steered by the stick while it
// rises and braking near the opponent, with its three follow-ups in 554 (a dive landing with
// a ring of shards, a falling kick, a shot 822 aimed at the opponent with a recoil) that a
// held button starts as the leap comes down, each from its own level.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr std::int8_t kSteeredLeapIndex = 10;
constexpr std::int16_t kFollowUp = 554;
constexpr std::int32_t kFollowUpGauge = 25;
constexpr std::int16_t kFollowUpSpiritDelay = 120;

// A leap's form: the distance to the opponent it brakes within, its top forward speed and
// its take-off.
struct LeapForm {
    float brakeWithin;
    float topSpeed;
    float vx;
    float vy;
    float gravity;
    bool grounded;
};
constexpr LeapForm k550 = {100.0f, 10.0f, 10.0f, 25.0f, 1.25f, true};
constexpr LeapForm k551 = {300.0f, 25.0f, 25.0f, 25.0f, 1.0f, true};
constexpr LeapForm k552 = {100.0f, 25.0f, 10.0f, 12.5f, 0.75f, false};
constexpr LeapForm k553 = {300.0f, 25.0f, 25.0f, 12.5f, 0.75f, false};

void EnterSteeredLeap(Gorra& t) {
    EnterSkill(t, kSteeredLeapIndex);
    t.hitsLeft = 1;
    t.StopMotion();
}

// Parts 1-2: the stick steers by 0.1 a level + 0.25 a tick; near the opponent it brakes.
void Steer(Gorra& t, const LeapForm& form) {
    if (t.target && std::fabs(t.target->x - t.x) <= form.brakeWithin) t.actionCounter() = 1;
    if (t.actionCounter() == 1) t.vx *= 0.92f;
    const float push = 0.1f * static_cast<float>(SkillLevel(t, kSteeredLeapIndex)) + 0.25f;
    if (HoldingForward(t)) t.vx += push;
    if (t.stickX * t.facing < 0) t.vx -= push;
    t.vx = std::clamp(t.vx, -12.0f, form.topSpeed);
}

// Parts 5-6, coming down: a held button starts a follow-up its level allows (C from level
// 3, B from 2, A from 1). True when it did.
bool FollowUp(Gorra& t) {
    if (HoldingForward(t)) t.vx += 0.25f;
    if (t.stickX * t.facing < 0) t.vx -= 0.25f;
    t.vx = std::clamp(t.vx, -6.0f, 10.0f);
    const int level = SkillLevel(t, kSteeredLeapIndex);
    if (level == 0 || (t.part == 5 && t.frame <= 1)) return false;
    if (t.heldCounts[kButtonC] > 0 && level > 2) {
        t.SetActionAtPart(kFollowUp, 6);
    } else if (t.heldCounts[kButtonB] > 0 && level > 1) {
        t.SetAction(kFollowUp);
    } else if (t.heldCounts[kButtonA] > 0) {
        t.SetActionAtPart(kFollowUp, 3);
    } else {
        return false;
    }
    return true;
}

void SpringBack(Gorra& t) {
    t.vx = -6.0f;
    t.vy = 6.0f;
    t.gravity = 0.4f;
}

template <const LeapForm& kForm>
void UpdateSteeredLeap(Gorra& t) {
    t.skillSlot = kSteeredLeapIndex;
    if ((t.part == 7 || (kForm.grounded && t.part == 0)) && t.FollowFloor()) return;
    if (t.part <= 2 && t.hitResult != 0) {
        t.NextPart();
        t.StopMotion();
        return;
    }
    if (t.part >= 1 && t.part <= 6) {
        t.vy -= t.gravity;
        if (LandIn(t, 7)) return;
    }
    if (t.part == 1 || t.part == 2) Steer(t, kForm);
    if (t.part == 4 && t.hitResult == kHitGuarded && t.partTicks > 6) {
        t.NextPart();
        SpringBack(t);
        return;
    }
    if ((t.part == 5 || t.part == 6) && FollowUp(t)) return;
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        PaySkillQuietly(t);
        t.PlayCharacterSound(kOwnSoundPlunge);
        t.vx = kForm.vx;
        t.vy = kForm.vy;
        t.gravity = kForm.gravity;
        SpawnAt(t, kObjectFlash, 0.0f, 0.0f, {});
        if (kForm.grounded) {
            Effect(t, kEffectLeapDust, t.x + 200.0f * t.facing, t.y, t.facing, kLayerBack);
        }
    }
    if (PartStarted(t, 5)) SpringBack(t);
}

void EnterFollowUp(Gorra& t) {
    t.skillSlot = kSteeredLeapIndex;
    t.hitsLeft = 1;
    t.hitResult = 0;
}

bool FirstTickOfPart(const Gorra& t) {
    return t.partTicks == 0 && t.frame == 0 && t.frameTimer == 0;
}

// The set-up of the part it was started in.
void StartFollowUpPart(Gorra& t) {
    if (!FirstTickOfPart(t)) return;
    if (t.part == 0) {
        t.StopMotion();
        t.momentumFlag = 0;
        t.actionCounter() = 0;
    } else if (t.part == 3) {
        t.momentumFlag = 0;
        t.actionCounter() = 0;
    } else if (t.part == 6) {
        t.vx *= 0.25f;
        t.vy *= 0.25f;
        t.gravity = 0.0f;
    }
}

bool FollowUpLandsIn(Gorra& t, std::int16_t part) {
    if (!t.IsLanding()) return false;
    t.GotoPart(part);
    PutOnFloor(t);
    t.StopMotion();
    return true;
}

// The shot at the opponent, its aim held within -30..75 degrees, and the recoil.
void FireAtOpponent(Gorra& t) {
    float aim = 0.0f;
    if (t.target) aim = -Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
    t.aimAngle() = std::clamp(aim, -30.0f, 75.0f);
    SpawnAt(t, kObjectLeapShot, 47.0f, 106.0f, {t.aimAngle(), 15.0f, 0.0f});
    t.ConsumeSpirit(kShotSpirit, kFollowUpSpiritDelay);
    t.GainCardGauge(kFollowUpGauge);
    t.PlayCharacterSound(kOwnSoundShotFired);
    t.hitResult = 1;
    t.vx = -7.5f;
    t.vy = 7.5f;
    t.gravity = 0.5f;
}

void UpdateFollowUp(Gorra& t) {
    t.skillSlot = kSteeredLeapIndex;
    StartFollowUpPart(t);
    if ((t.part == 2 || t.part == 5) && t.FollowFloor()) return;
    if (t.part <= 1 && t.IsLanding()) {
        ShakeCamera(5.0f);
        RingOfSix(t);
        FollowUpLandsIn(t, 2);
        return;
    }
    if (t.part == 3 || t.part == 4 || t.part == 6) {
        t.vy -= t.gravity;
        if (FollowUpLandsIn(t, 5)) return;
    }
    // Its last part running out, the fighter falls on in part 4 until it lands.
    if (t.StepAnimation()) {
        t.GotoPart(4);
        return;
    }
    if (PartStarted(t, 3) || PartStarted(t, 6)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4)) {
        t.PlayCharacterSound(kOwnSoundPlunge);
        t.SetVelocityPolar(70.0f, 25.0f);
        t.GainCardGauge(kFollowUpGauge);
    }
    if (FrameStarted(t, 3, 4)) {
        t.PlayCharacterSound(kOwnSoundPlunge);
        t.GainCardGauge(kFollowUpGauge);
    }
    if (FrameStarted(t, 6, 3)) FireAtOpponent(t);
}

constexpr Gorra::Entry kLeapEntries[] = {
    {550, 550, EnterSteeredLeap, UpdateSteeredLeap<k550>},
    {551, 551, EnterSteeredLeap, UpdateSteeredLeap<k551>},
    {552, 552, EnterSteeredLeap, UpdateSteeredLeap<k552>},
    {553, 553, EnterSteeredLeap, UpdateSteeredLeap<k553>},
    {kFollowUp, kFollowUp, EnterFollowUp, UpdateFollowUp},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> LeapActions() {
    return kLeapEntries;
}

}  // namespace gorra
