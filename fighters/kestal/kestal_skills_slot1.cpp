// Slot 1 (623): the rising slash 520 (higher rising parts at levels 2 and 4), the dash and
// rise 521, the grabs 525/526 with their throw and follow-up leap 529, and the counter
// stance 530/531.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_attack_steps.h"
#include "fighters/kestal/kestal_ids.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

constexpr std::int8_t kRiseCard = 1;
constexpr std::int8_t kGrabCard = 5;
constexpr std::int8_t kCounterCard = 9;
constexpr std::int16_t kFollowUpLeap = 529;
constexpr std::int32_t kUnstaggered = 7;

void EnterRise(Kestal& t) {
    t.skillSlot = kRiseCard;
    t.ArmHits(1);
    t.StopMotion();
    t.holdFlag() = 1;
    if (SkillLevel(t, kRiseCard) >= 1) t.strikeInvulTimer = 2;
}
void EnterGrab(Kestal& t) {
    t.skillSlot = kGrabCard;
    t.ArmHits(1);
    t.StopMotion();
    t.holdFlag() = 1;
    const int level = SkillLevel(t, kGrabCard);
    if (level >= 2) t.GotoPart(static_cast<std::int16_t>(level));
}
void EnterLeap(Kestal& t) {
    t.momentumFlag = 0;
    t.ArmHits(1);
    t.holdFlag() = 1;
    t.StopMotion();
}
void EnterCounter(Kestal& t) {
    t.skillSlot = kCounterCard;
    t.hitResult = 0;
    t.hitsLeft = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

// The rising parts fall under gravity and land into part 3.
bool FallsIntoLanding(Kestal& t) {
    BrakeForward(t, 0.4f);
    return FallAndLand(t, 3);
}

// 520: the rise of part 1 (or 4 at levels 2-3, 5 at level 4) falls through part 2 into the
// landing of part 3; the landing running on ends the skill.
void UpdateRise(Kestal& t) {
    const bool grounded = t.part == 0 || t.part == 3;
    BeginSkillUpdate(t, grounded, kRiseCard);
    const int level = SkillLevel(t, kRiseCard);
    const bool rising = t.part == 1 || t.part == 4 || t.part == 5;
    if (level >= 1 && (t.part == 0 || (rising && t.frame <= 1))) t.strikeInvulTimer = 2;
    if ((rising || t.part == 2) && FallsIntoLanding(t)) return;
    if (t.StepAnimation()) {
        t.GotoPart(2);
        return;
    }
    if (PartStarted(t, 4)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 5)) {
        t.GotoPart(2);
        return;
    }
    if (FrameStarted(t, 0, 3)) Spawn(t, kObjectRisingBlade, t.x, t.y, kLayerFront, {0, 0, 0});
    if (!PartStarted(t, 1)) return;
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
    t.PlayCharacterSound(4);
    t.vx = t.vy = 15.0f;
    t.gravity = 0.75f;
    Effect(t, kEffectSkillFlash, t.x, t.y, t.facing, kLayerBack);
    if (level >= 2) t.GotoPart(4);
    if (level == kTopSkillLevel) t.GotoPart(5);
}

// 521: a dash (faster by its level) with two blades, then the rise of part 1.
void UpdateDashRise(Kestal& t) {
    const bool grounded = t.part == 0 || t.part == 3;
    BeginSkillUpdate(t, grounded, kRiseCard);
    if (t.part == 0 && t.partTicks == 0 && t.frame == 0 && t.frameTimer == 0) {
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
        t.vx = 14.0f + SkillLevel(t, kRiseCard);
        Effect(t, kEffectDashFlash, t.x + 200.0f * t.facing, t.y, t.facing, kLayerBack);
    }
    if (t.part == 0) BrakeForward(t, 0.75f);
    if ((t.part == 1 || t.part == 2) && FallsIntoLanding(t)) return;
    if (StepSkill(t)) return;
    if (FrameStarted(t, 0, 3)) {
        t.PlayCharacterSound(4);
        Spawn(t, kObjectRisingBlade, t.x, t.y, kLayerFront, {0, 0, 1.0f});
    }
    if (FrameStarted(t, 0, 14)) Spawn(t, kObjectRisingBlade, t.x, t.y, kLayerFront, {0, 0, 0});
    if (!PartStarted(t, 1)) return;
    t.PlayCharacterSound(4);
    t.ArmHits(1);
    t.vx = 15.0f;
    t.vy = 17.5f;
    t.gravity = 0.75f;
    Effect(t, kEffectSkillFlash, t.x, t.y, t.facing, kLayerBack);
}

// The opponent at `ahead` along the fighter's facing.
void PlaceOpponent(Kestal& t, float ahead) {
    t.target->x = t.x + ahead * t.facing;
    t.target->y = t.y;
}

// The throw of part 1, frame by frame: 525 throws forward, 526 over the shoulder.
void Throw(Kestal& t, bool overShoulder) {
    Character& o = *t.target;
    const auto along = t.facing;
    const auto against = static_cast<std::int8_t>(-t.facing);
    if (AtFrame(t, 1)) {
        o.SetAction(102);
        PlaceOpponent(t, 55.0f);
    } else if (AtFrame(t, 2)) {
        PlaceOpponent(t, 25.0f);
    } else if (AtFrame(t, 3)) {
        PlaceOpponent(t, 20.0f);
    } else if (AtFrame(t, 4)) {
        if (overShoulder) {
            PlaceOpponent(t, -5.0f);
            o.facing = along;
        } else {
            o.SetAction(100);
            PlaceOpponent(t, 25.0f);
        }
    } else if (AtFrame(t, 5)) {
        PlaceOpponent(t, overShoulder ? -25.0f : 45.0f);
        if (o.hp <= 0) {
            o.knockbackX = -10.0f;
            o.knockbackY = 7.5f;
            o.SetAction(71);
            o.facing = overShoulder ? along : against;
        } else {
            o.SetAction(53);
        }
    } else if (AtFrame(t, 7)) {
        const bool held = t.holdFlag() != 0;
        t.FaceOpponent();
        if (held) t.SetAction(kFollowUpLeap);
    }
}

// 525 and 526: a grab (part 0, or part = level from level 2) that holds only an opponent on
// the ground; a hold goes to the throw of part 1.
void UpdateGrab(Kestal& t) {
    const bool overShoulder = t.action == 526;
    const bool grounded =
        t.part == 0 || (!overShoulder && t.part >= 2) || (t.part == 1 && t.frame >= 6);
    BeginSkillUpdate(t, grounded, kGrabCard);
    ReleaseClearsHold(t, overShoulder ? kKestalButtonC : kKestalButtonB);
    if (StepSkill(t)) return;
    for (int part = 1; part <= 4; ++part) {
        if (PartStarted(t, part)) {
            t.SetAction(kStand);
            return;
        }
    }
    if (t.part == 1) {
        if (t.target) Throw(t, overShoulder);
        return;
    }
    if (AtFrame(t, 2)) {
        t.ConsumeSpirit(kOrbSpirit, 120);
        t.GainCardGauge(25);
        if (t.target && !t.target->IsOnGround()) t.hitsLeft = 0;
    }
    if ((t.hitResult == kCleanHit || t.hitResult == kUnstaggered) && t.target) {
        // Every grab's hold is thrown by part 1 (the throw of all levels).
        t.GotoPart(1);
        t.target->SetAction(100);
        t.target->StopMotion();
        t.target->facing = static_cast<std::int8_t>(-t.facing);
        PlaceOpponent(t, 95.0f);
    }
}

// 529: the leap after a throw, kept while the button stays held.
void UpdateLeap(Kestal& t) {
    if ((t.part == 0 || t.part == 2) && t.FollowFloor()) return;
    BrakeForward(t, 1.0f);
    if (t.part == 1) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.vx *= 0.5f;
            t.vy = 0.0f;
            t.NextPart();
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) {
        t.vx = 25.0f;
        t.vy = 8.5f;
        t.gravity = 0.85f;
        PlayCommonSound(kSoundStrike);
    }
    if (AtFrame(t, 4)) PlayCommonSound(kSoundHeavySwing);
}

// 530 and 531: a stance that strikes back (part 1) only after a clash in part 0.
void UpdateCounter(Kestal& t) {
    BeginSkillUpdate(t, true, kCounterCard);
    if (t.part == 0 && t.hitResult == kHitClashed) {
        t.hitsLeft = 1;
        t.hitResult = 0;
        t.NextPart();
        t.PlayCharacterSound(11);
    }
    if (StepSkill(t)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 2)) {
        t.ConsumeSpirit(kOrbSpirit, 120);
        t.GainCardGauge(30);
        t.PlayCharacterSound(10);
    }
    if (FrameStarted(t, 1, 10)) t.vx = 20.0f;
    if (FrameStarted(t, 1, 11)) {
        t.vx = 0.0f;
        t.PlayCharacterSound(12);
        t.ArmHits(1);
    }
    if (FrameStarted(t, 1, 12)) {
        Spawn(t, kObjectFlash, t.x + 150.0f * t.facing, t.y + 115.0f, kLayerFront, {60.0f, 0, 0});
    }
}

constexpr Kestal::Entry kSkillsSlot1Entries[] = {
    {520, 520, EnterRise, UpdateRise},       {521, 521, EnterRise, UpdateDashRise},
    {525, 526, EnterGrab, UpdateGrab},       {529, 529, EnterLeap, UpdateLeap},
    {530, 531, EnterCounter, UpdateCounter},
};

}  // namespace

std::span<const Kestal::Entry> kestal::SkillSlot1Actions() {
    return kSkillsSlot1Entries;
}
