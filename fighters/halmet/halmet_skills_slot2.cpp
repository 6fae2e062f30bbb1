// The skills of slot 2 (the 421 motion), 540-551: the ring of circling spirits 820 (540-543,
// also in the air), the steered ghost 821 held out while the button stays down (545, 546),
// and the rising command grab (550, 551) that catches an airborne opponent, carries it up
// and throws it, leaving a wisp 822 to circle it.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr int kOwnSoundRing = 13;
constexpr int kOwnSoundHeldWave = 18;
constexpr int kOwnSoundReach = 20;
constexpr int kOwnSoundCatch = 21;
constexpr int kOwnSoundThrow = 11;
constexpr std::int16_t kHeldPose = 101;
constexpr std::int16_t kThrownPose = 71;
constexpr std::int32_t kGrabClearWeather = 0;

void ClearSlot2Counters(Halmet& t) {
    for (int i = 0; i < 4; ++i) t.actionCounters[i] = 0;
}

void EnterRing(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    t.hitResult = 0;
    if (t.action <= 541) {
        t.StopMotion();
    } else {
        t.gravity = 0.0f;
        t.vx *= 0.1f;
        t.vy *= 0.1f;
    }
    ClearSlot2Counters(t);
    t.holdFlag() = 0;
}

// Six spirits around a point ahead of the hand; from their first frame they place
// themselves on their ring of radius 300.
void ReleaseCirclingSpirits(Halmet& t) {
    PaySkill(t);
    t.PlayCharacterSound(kOwnSoundRing);
    t.hitResult = 1;
    const bool bForm = t.action == 540 || t.action == 542;
    for (int k = 0; k < 6; ++k) {
        const float angle = 60.0f * static_cast<float>(k);
        Spawn(t, kObjectCirclingSpirit, t.x + t.facing * (300.0f * CosDeg(angle) + 50.0f),
              t.y + 170.0f + 300.0f * SinDeg(static_cast<float>(k - 6)), kLayerFront,
              {angle, 300.0f, bForm ? 4.0f : 0.0f});
    }
}

void UpdateRing(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    const bool air = t.action >= 542;
    if (!air || t.part == 4) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, 4)) {
        return;
    }
    if (StepSkill(t, kStand)) return;
    if (air && PartStarted(t, 4)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) ReleaseCirclingSpirits(t);
    if (air && PartStarted(t, 3)) t.gravity = 0.5f;
}

void EnterHeldWave(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    t.hitResult = 0;
    t.StopMotion();
    ClearSlot2Counters(t);
    t.holdFlag() = 1;
}

// Part 1 lasts while the button stays down (at least 24 frames, at most (level + 3) x 20).
void UpdateHeldWave(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    t.FollowFloor();
    ReleaseClearsHold(t, SkillButton(t.action));
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        PaySkill(t);
        t.PlayCharacterSound(kOwnSoundHeldWave);
        t.hitResult = 1;
        SpawnAt(t, kObjectSteerableGhost, 55.0f, 180.0f,
                {t.action == 545 ? 0.0f : -90.0f, 10.0f, 0.0f});
    }
    if (t.part == 1) {
        const std::int32_t longest = (OwnSkillLevel(t) + 3) * 20;
        if ((t.partTicks >= 24 && !t.holdFlag()) || t.partTicks >= longest) t.NextPart();
    }
}

// The grab.
float& GrabSpeed(Halmet& t) {
    return t.actionParam();
}

void EnterGrab(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    t.hitsLeft = 0;
    EnterHeldWave(t);
}

// The opponent held at the frame's point.
void HoldOpponent(Halmet& t) {
    if (!t.target) return;
    const WorldPoint at = FramePointPosition(t, kEffectPoint);
    t.target->x = at.x;
    t.target->y = at.y;
}

void Catch(Halmet& t) {
    t.GotoPart(3);
    t.PlayCharacterSound(kOwnSoundCatch);
    t.StopMotion();
    if (t.target) t.target->SetAction(kHeldPose);
    HoldOpponent(t);
    LockCameraY(true, t.y);
    SpawnAt(t, kObjectWisp, 67.0f, -150.0f, {0.0f, 0.0f, 0.0f});
}

// The throw: the opponent launched and struck, a wisp left to circle it while fewer than
// eight live, and the wisps' attack time set from their count.
void Throw(Halmet& t) {
    const int level = SkillLevel(t, kGrabCardIndex);
    if (t.target) {
        Character& opponent = *t.target;
        opponent.stageBound = 1;
        opponent.knockbackX = 3.0f;
        opponent.knockbackY = 7.5f;
        opponent.hitStun = 6000;
        opponent.limit = 100;
        opponent.SetAction(kThrownPose);
    }
    HoldOpponent(t);
    LockCameraY(false, 0.0f);
    const float weatherFactor = t.weather == kGrabClearWeather ? 1.25f : 1.0f;
    const auto damage = static_cast<std::int32_t>(1000.0f * (1.0f + 0.1f * level) * weatherFactor);
    t.DealDirectDamage(damage, 850, 1, true);
    t.vx = -3.0f;
    t.vy = 2.0f;
    t.gravity = 0.3f;
    if (t.grabSpiritCount < kMostGrabWisps) {
        SpawnAt(t, kObjectWisp, 63.0f, 145.0f,
                {0.0f, 0.0f, 3.0f, 45.0f * static_cast<float>(t.grabSpiritCount)});
        ++t.grabSpiritCount;
    }
    t.PlayCharacterSound(kOwnSoundThrow);
    t.grabSpiritTimer = 30 * level + 20 * (t.grabSpiritCount + 1);
}

void Reach(Halmet& t) {
    if (t.partTicks > 29) {
        t.vx *= 0.75f;
        t.vy *= 0.8f;
        t.NextPart();
        return;
    }
    // Only an airborne opponent can be caught.
    const bool airborne = t.target && FloorHeightAt(t.x) < t.target->y;
    t.hitsLeft = airborne ? 1 : 0;
}

void Carry(Halmet& t) {
    if (t.target) t.target->stageBound = 0;
    GrabSpeed(t) = std::max(0.0f, GrabSpeed(t) - 0.5f);
    t.SetVelocityPolar(-45.0f, GrabSpeed(t));
    HoldOpponent(t);
}

void UpdateGrab(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    if (t.part == 0 || t.part == 6) {
        if (t.FollowFloor()) return;
    } else if (t.part == 2 || t.part == 4 || t.part == 5) {
        if (FallAndLand(t, 6)) return;
    }
    if (t.part == 1 && (t.hitResult == kHitResultHit || t.hitResult == kHitResultHitNoStagger)) {
        Catch(t);
        return;
    }
    if (t.part == 3) Carry(t);
    if (t.part == 4 && t.frame == 0) {
        if (t.target) t.target->stageBound = 0;
        HoldOpponent(t);
    }
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) {
        PaySkill(t);
        GrabSpeed(t) = t.action == 550 ? 10.0f : 15.0f;
        t.SetVelocityPolar(-45.0f, GrabSpeed(t));
        t.gravity = 0.4f;
        t.PlayCharacterSound(kOwnSoundReach);
        Spawn(t, kObjectWisp, t.x + 51.0f * t.facing, t.y - 157.0f, kLayerBack, {0.0f, 0.0f, 2.0f});
    }
    if (t.part == 1) Reach(t);
    if (t.part == 3 && t.partTicks > 59) {
        t.NextPart();
        if (t.target) t.target->SetAction(kHeldPose);
        HoldOpponent(t);
    }
    if (FrameStarted(t, 4, 1)) Throw(t);
}

constexpr Halmet::Entry kHalmetSkillsSlot2[] = {
    {540, 543, EnterRing, UpdateRing},
    {545, 546, EnterHeldWave, UpdateHeldWave},
    {550, 551, EnterGrab, UpdateGrab},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> SkillSlot2Actions() {
    return kHalmetSkillsSlot2;
}

}  // namespace halmet
