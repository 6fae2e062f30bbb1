// The skills of slot 2: the swap of places marked by orbs 820 (540, 541; in the air 542,
// 543), the slowing zone 821 laid ahead or under the opponent, larger when held (545, 546),
// and the pull that draws the opponent in among circling blades, ending in a finisher when
// C is held (550, 551).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr int kOwnSoundSwap = 13;
constexpr int kOwnSoundZone = 19;
constexpr int kOwnSoundPull = 20;
constexpr int kOwnSoundFinisher = 16;

// 540-543: parts 0 the orbs, 1 and 2 the wait around the swap (which comes as part 2
// begins), 3 the landing, 4 the fall.
void EnterSwap(Zandow& t) {
    t.skillSlot = 2;
    t.actionCounters[4] = 0;
    t.hitResult = 1;
    t.StopMotion();
    t.holdFlag() = 0;
}
std::int32_t SwapWait(const Zandow& t) {
    const int level = SkillLevel(t, 2);
    return level == kTopSkillLevel ? 10 : level >= 1 ? 25 : 40;
}
void Swap(Zandow& t) {
    if (SwapPlaces(t, kObjectOrb)) t.FaceOpponent();
    t.PlayCharacterSound(kOwnSoundSwap);
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
    t.actionCounters[4] = 1;
}
void UpdateSwap(Zandow& t) {
    t.skillSlot = 2;
    if (t.part == 3) t.FollowFloor();
    if (StepEndsIn(t, kFall)) return;
    const bool waitsBefore = t.action == 541 || t.action == 543;
    const std::int16_t waitPart = waitsBefore ? 1 : 2;
    if (t.part == waitPart && t.partTicks >= SwapWait(t)) t.NextPart();
    if (PartStarted(t, 4)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 2)) {
        Spawn(t, kObjectOrb, t.x, t.y + 100.0f, kLayerBack, {0.0f, 0.0f, 0.0f});
        Spawn(t, kObjectOrb, t.x, t.y + 100.0f, kLayerBack, {0.0f, 1.0f, 0.0f});
    }
    if (PartStarted(t, 2)) Swap(t);
    if (PartStarted(t, 3) && !t.IsOnGround()) t.GotoPart(4);
    if (FrameStarted(t, 4, 1)) t.gravity = 0.5f;
}

// 545, 546: held past frame 7 the larger zone of part 1.
void EnterZone(Zandow& t) {
    t.skillSlot = 6;
    t.hitResult = 1;
    t.StopMotion();
    t.holdFlag() = 1;
}
void LayZone(Zandow& t, float x, float size) {
    Spawn(t, kObjectZone, x, t.y, kLayerFront, {size, 10.0f, 0.0f});
    Spawn(t, kObjectZone, x, t.y, kLayerBack, {size, 10.0f, 4.0f});
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
    t.PlayCharacterSound(kOwnSoundZone);
}
void UpdateZone(Zandow& t) {
    t.FollowFloor();
    t.skillSlot = 6;
    ReleaseClearsHold(t, SkillButton(t.action));
    if (EndsOrPlayedOut(t)) return;
    const bool wide = SkillLevel(t, 6) >= 3;
    if (FrameStarted(t, 0, 7) && t.holdFlag()) {
        t.NextPart();
        Effect(t, kEffectCharge, t.x - 100.0f * t.facing, t.y + 164.0f);
        return;
    }
    if (FrameStarted(t, 0, 10)) {
        const float x = t.action == 546 && t.target ? t.target->x : t.x + 200.0f * t.facing;
        LayZone(t, x, wide ? 1.5f : 1.2f);
    }
    if (FrameStarted(t, 1, 4)) LayZone(t, t.x + 200.0f * t.facing, wide ? 2.25f : 2.0f);
}

// 550, 551: parts 0 the wind-up, 1 the pull (blades circle), 2 the let-go, 3-5 the
// finishers by level.
float& PullSpeed(Zandow& t) {
    return t.actionParam();
}
void EnterPull(Zandow& t) {
    PullSpeed(t) = t.action == 551 ? 1.0f : 0.0f;
    t.hitsLeft = 1;
    t.skillSlot = 10;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}
// The push that moves the opponent toward the fighter (the framework applies it along the
// opponent's facing).
void PushOpponent(Zandow& t, bool negate) {
    t.pushVelocity = negate ? -PullSpeed(t) : PullSpeed(t);
}
bool OpponentFacesAway(const Zandow& t) {
    const Character& o = *t.target;
    return (o.x > t.x && o.facing > 0) || (o.x < t.x && o.facing < 0);
}
void GrowPull(Zandow& t) {
    const float top = 4.0f + 1.5f * static_cast<float>(SkillLevel(t, 10));
    PullSpeed(t) = std::min(top, PullSpeed(t) + 0.2f);
    if (t.target) PushOpponent(t, OpponentFacesAway(t));
}
// False when a jump ended the frame.
bool Pull(Zandow& t) {
    if (t.partTicks % 3 == 0) SpawnBlade(t);
    if (t.partTicks < 4) return true;
    if (!t.holdFlag() || t.partTicks >= 90) {
        t.NextPart();
        t.hitResult = 0;
        return false;
    }
    if (t.heldCounts[kZandowButtonC] != 0) {
        const int level = SkillLevel(t, 10);
        t.GotoPart(level >= 3 ? 5 : level >= 2 ? 4 : 3);
        t.hitResult = 0;
        return false;
    }
    return true;
}
void UpdatePull(Zandow& t) {
    t.FollowFloor();
    t.skillSlot = 10;
    ReleaseClearsHold(t, SkillButton(t.action));
    if ((t.part == 0 && t.frame >= 4) || t.part == 1) GrowPull(t);
    if (t.part == 1 && !Pull(t)) return;
    if (t.part == 2) {
        PullSpeed(t) = std::max(0.0f, PullSpeed(t) - 0.4f);
        if (t.target) PushOpponent(t, t.target->facing == t.facing);
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 3) || PartStarted(t, 4) || PartStarted(t, 5)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 5)) {
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
    }
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kOwnSoundPull);
        t.hitResult = 1;
    }
    if (FrameStarted(t, 2, 3)) {
        t.PlayCharacterSound(kOwnSoundFinisher);
        ThrowRing(t, t.x + 120.0f * t.facing, t.y, 6, 30, 10.0f);
    }
}

constexpr Zandow::Entry kZandowSlot2Entries[] = {
    {540, 543, EnterSwap, UpdateSwap},
    {545, 546, EnterZone, UpdateZone},
    {550, 551, EnterPull, UpdatePull},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> SkillSlot2Actions() {
    return kZandowSlot2Entries;
}

}  // namespace zandow
