// The skills of slot 3 (cards 103, 107, 111), attacks of the fighter's own body that each
// make an object: the rising attack 560 and 561, the hop 565 and 566 with its pressed
// follow-up kicks, and the rising rush 570-573 that leaves a barrier.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_skill_frame.h"
#include "fighters/tavren/tavren_skill_ids_slot23.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr std::int8_t kCardRising = 3;
constexpr std::int8_t kCardHop = 7;
constexpr std::int8_t kCardRush = 11;

// The hop's press buffer: above 0 on the update of a press and the 8 after it.
constexpr std::int16_t kPressBuffer = 10;

// vx falls by `step`, never below `floor`.
void BrakeTo(Tavren& t, float step, float floor) {
    t.vx = t.vx - step < floor ? floor : t.vx - step;
}

// 560 and 561: crouch (0, with the hit effect), rise (1), fall (2), land (3). At level 4
// no strike hurts 560 while it crouches.
bool CrouchGuarded(const Tavren& t) {
    return t.action == 560 && SkillLevel(t, kCardRising) == 4;
}

void Enter560(Tavren& t) {
    EnterSkill(t, kCardRising, SkillMotion::kStop, 0);
    t.hitsLeft = 1;
    if (CrouchGuarded(t)) t.strikeInvulTimer = 2;
}

void Update560(Tavren& t) {
    BeginSkillUpdate(t, t.part == 0 || t.part == 3, kCardRising);
    if (t.part == 0 && CrouchGuarded(t)) t.strikeInvulTimer = 2;
    if (t.part == 1 || t.part == 2) t.vy -= t.gravity;
    if (t.part <= 2 && LandIn(t, 3)) return;
    if (StepSkill(t)) return;
    if (FrameStarted(t, 0, 3)) {
        Spawn(t, kObjectBodyHit, t.x, t.y, kLayerFront, {0.0f, 12.0f, 0.0f});
        t.PlayCharacterSound(kVoiceStomp);
    }
    if (PartStarted(t, 1)) {
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
        t.vx = 4.5f;
        t.vy = t.action == 560 ? 14.0f : 22.5f;
        t.gravity = 0.75f;
    }
}

// 565 and 566: hop (0), land and wait for a second press (1), the follow-up: wind-up (2, 3),
// kick (4), fall (5), land (6); at level 4 a press by frame 4 of the kick gives the second
// kick (7); without a press the recovery (8), shorter at higher levels.
void Enter565(Tavren& t) {
    EnterSkill(t, kCardHop, SkillMotion::kStop, 0);
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionStep() = 0;
    t.momentumFlag = 0;
    t.hitsLeft = 1;
    t.holdFlag() = 1;
}

bool HopGrounded(const Tavren& t) {
    if (t.part == 0) return t.frame <= 1;
    return t.part == 1 || t.part == 2 || t.part == 3 || t.part == 6 || t.part == 8;
}

void UpdatePressBuffer(Tavren& t) {
    if (t.heldCounts[SkillButton(t.action)] == 1) t.actionStep() = kPressBuffer;
    if (t.actionStep() > 0) --t.actionStep();
}

bool Pressed(Tavren& t) {
    return t.actionStep() > 0;
}

// The kick's hit again and the rise.
void Kick(Tavren& t) {
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.vy = 10.0f;
    t.gravity = 0.5f;
}

// The recovery frame 2 lasts 8 ticks at levels 0-1, 6 at level 2 and 4 from level 3.
std::int16_t RecoveryTicks(int level) {
    if (level >= 3) return 4;
    return level == 2 ? 6 : 8;
}

// Part 1, before the step; true when it moved on (the update ends).
bool AwaitFollowUp(Tavren& t) {
    const std::int32_t tick = t.partTicks;
    if (tick % 8 == 0) Effect(t, kEffectHopDust, t.x + 100.0f * t.facing, t.y);
    if (tick >= 10 && Pressed(t)) {
        t.NextPart();
        return true;
    }
    const bool over = t.action == 565 ? tick >= 18 : tick > 25;
    if (over) {
        t.GotoPart(8);
        return true;
    }
    return false;
}

void Update565(Tavren& t) {
    BeginSkillUpdate(t, HopGrounded(t), kCardHop);
    UpdatePressBuffer(t);
    t.vy -= t.gravity;
    if (t.part == 0 && t.IsLanding()) {
        t.PlayCharacterSound(kVoiceStomp);
        PutOnFloor(t);
        t.gravity = 0.0f;
        t.vy = 0.0f;
        t.GotoPart(1);
        Spawn(t, kObjectBoundEffect, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if ((t.part == 4 || t.part == 5 || t.part == 7) && FloorHeightAt(t.x) >= t.y + t.vy &&
        t.vy < 0.0f) {
        PutOnFloor(t);
        t.StopMotion();
        t.GotoPart(6);
    }
    if (t.part == 1 && AwaitFollowUp(t)) return;
    if (t.part == 4 || t.part == 5) BrakeTo(t, 0.25f, 0.0f);
    if (t.part == 7) BrakeTo(t, 0.1f, 0.0f);
    if (t.part == 8) BrakeTo(t, 0.4f, 0.0f);
    if (StepSkill(t)) return;
    if (PartStarted(t, 8)) {
        t.GotoPart(5);
        return;
    }
    if (FrameStarted(t, 0, 2)) {
        const bool strong = t.action == 566;
        t.vx = strong ? 12.5f : 10.0f;
        t.vy = strong ? 4.0f : 2.0f;
        t.gravity = strong ? 0.9f : 0.75f;
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
    }
    if (FrameStarted(t, 4, 4) && Pressed(t) && SkillLevel(t, kCardHop) == 4) {
        t.GotoPart(7);
        Kick(t);
        return;
    }
    if (FrameStarted(t, 7, 1)) {
        const SkillPoint ahead = Ahead(t, 85.0f, 117.0f);
        Spawn(t, kObjectBodyHit, ahead.x, ahead.y, kLayerFront, {-75.0f, 12.0f, 1.0f});
        t.PlayCharacterSound(kVoiceSecondKick);
    }
    if (PartStarted(t, 4)) {
        Kick(t);
        Spawn(t, kObjectBodyHit, t.x, t.y, kLayerFront, {0.0f, 12.0f, 0.0f});
        t.PlayCharacterSound(kVoiceStomp);
    }
    if (PartStarted(t, 7)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part == 8 && t.frame == 2 && t.frameTimer >= RecoveryTicks(SkillLevel(t, kCardHop))) {
        t.NextFrame();
    }
}

// 570-573: wind up (0), rush (1), release the barrier and glide up to 30 ticks (2), fall
// (3, 4), land (5). The air forms take the common fall after 8 ticks of part 4.
struct Rush {
    float vx, vy;
    bool air;
};

Rush RushOf(std::int16_t action) {
    switch (action) {
        case 571:
            return {18.5f, 15.0f, false};
        case 572:
            return {12.5f, 12.0f, true};
        case 573:
            return {18.5f, 12.5f, true};
        default:
            return {12.5f, 14.0f, false};
    }
}

void Enter570(Tavren& t) {
    EnterSkill(t, kCardRush, SkillMotion::kStop, 1);
    t.holdFlag() = 1;
}

void Update570(Tavren& t) {
    const Rush rush = RushOf(t.action);
    const bool grounded = t.part == 5 || (!rush.air && t.part == 0);
    BeginSkillUpdate(t, grounded, kCardRush);
    if (!grounded && FallAndLand(t, 5)) return;
    if (t.part == 1) BrakeTo(t, 0.1f, 2.0f);
    if (t.part == 2) {
        BrakeTo(t, 0.25f, 1.0f);
        if (t.partTicks >= 30) {
            t.gravity = 0.5f;
            t.NextPart();
            return;
        }
    }
    if (rush.air && t.part == 4 && t.partTicks >= 8) {
        t.SetAction(kFall);
        return;
    }
    if (StepSkill(t)) return;
    if (PartStarted(t, 1)) {
        t.vx = rush.vx;
        t.vy = rush.vy;
        t.gravity = 0.75f;
        if (!rush.air) Effect(t, kEffectRushDust, t.x, t.y);
    }
    if (PartStarted(t, 2)) {
        FireSkill(t);
        const float startPart = SkillLevel(t, kCardRush) >= 3 ? 2.0f : 0.0f;
        Spawn(t, kObjectBoundBarrier, t.x, t.y, kLayerFront, {0.0f, 1.0f, startPart});
        t.PlayCharacterSound(kVoiceRush);
        t.gravity = 0.0f;
    }
}

constexpr Tavren::Entry kSkillsSlot3Entries[] = {
    {560, 561, Enter560, Update560},
    {565, 566, Enter565, Update565},
    {570, 573, Enter570, Update570},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> SkillSlot3Actions() {
    return kSkillsSlot3Entries;
}

}  // namespace tavren
