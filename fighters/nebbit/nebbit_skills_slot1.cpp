// Nebbit's slot 1 skills: the stance strike 520 (B) / 521 (C) whose part the level picks and
// whose followers 811 play that part; the skipping shot 525/526 and its air forms 527/528
// throwing the shot 816; and the grab 530/531, holding the opponent at the frame's hand for
// eleven hits and throwing it, with its pieces 821.
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_skills_slot1_local {

using namespace nebbit;

constexpr std::int8_t kStanceIndex = 1;
constexpr std::int8_t kSkipIndex = 5;
constexpr std::int8_t kGrabIndex = 9;
constexpr int kSoundStanceStrike = 11;
constexpr int kSoundSkipShot = 16;
constexpr int kSoundGrab = 16;
constexpr int kCommonSoundHoldHit = 3;
constexpr std::int32_t kEffectHoldHit = 2;
constexpr std::int16_t kThrownReaction = 73;
constexpr std::int32_t kClearWeather = 4;

// 520/521: the level's part 0 (level 0), 1 (levels 1-2) or 2 (levels 3-4).
void EnterStance(Nebbit& t) {
    t.skillSlot = kStanceIndex;
    t.StopMotion();
    t.actionCounter() = 0;
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.guardedFlag = 0;
    t.hitsLeft = 1;
    const int level = fighter_kit::SkillLevel(t, kStanceIndex);
    if (level >= 1) t.GotoPart(level >= 3 ? 2 : 1);
}

void UpdateStance(Nebbit& t) {
    t.FollowFloor();
    t.skillSlot = kStanceIndex;
    // A guard during the stance of 520 releases its strike at once.
    if (t.action == 520 && t.frame == 5 && t.guardedFlag) {
        t.NextFrame();
        return;
    }
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (t.part > 0 && t.frame == 0 && t.frameTimer == 0 && t.partTicks == 0) {
        t.SetAction(kStand);
        return;
    }
    if (AtFrame(t, 3)) t.ConsumeSpirit(200, 120);
    if (AtFrame(t, 10)) {
        SparkRing(t, 55.0f, 0.0f, 25.0f);
        t.GainCardGauge(50);
        fighter_kit::Spawn(t, kObjectStanceFollower, t.x, t.y, kLayerBack,
                           {0.0f, 0.0f, static_cast<float>(t.part + 1)});
        t.PlayCharacterSound(kSoundStanceStrike);
    }
}

void EnterSkipShot(Nebbit& t) {
    t.skillSlot = kSkipIndex;
    t.StopMotion();
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}

void EnterAirSkipShot(Nebbit& t) {
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.skillSlot = kSkipIndex;
    t.gravity = 0.0f;
}

void ThrowSkipShot(Nebbit& t) {
    const bool c = t.action == 526 || t.action == 528;
    fighter_kit::SpawnAt(t, kObjectSkipShotSkill, 90.0f, 105.0f, {0.0f, 10.0f, c ? 6.0f : 0.0f});
    t.GainCardGauge(50);
    t.ConsumeSpirit(200, 120);
    t.PlayCharacterSound(kSoundSkipShot);
    t.hitResult = 1;
}

void UpdateSkipShot(Nebbit& t) {
    t.FollowFloor();
    t.skillSlot = kSkipIndex;
    if (StepEnds(t, kStand)) return;
    if (fighter_kit::FrameStarted(t, 0, 4)) ThrowSkipShot(t);
}

// 527/528 hang from the entry, fall from 0:8 and land into part 1; a fall once the animation
// runs into part 1 still in the air.
void UpdateAirSkipShot(Nebbit& t) {
    constexpr std::int16_t kLandingPart = 1;
    if (t.part == kLandingPart) {
        t.FollowFloor();
    } else if (fighter_kit::FallAndLand(t, kLandingPart)) {
        return;
    }
    t.skillSlot = kSkipIndex;
    if (StepEnds(t, kStand, kFall)) return;
    if (fighter_kit::FrameStarted(t, 0, 4)) ThrowSkipShot(t);
    if (fighter_kit::FrameStarted(t, 0, 8)) t.gravity = 0.5f;
}

// The grab's parts: 0 the reach, 1 the catch, 2 the hold, 3 the throw, 4 the level 3 reach.
constexpr std::int16_t kReachPart = 0;
constexpr std::int16_t kCatchPart = 1;
constexpr std::int16_t kHoldPart = 2;
constexpr std::int16_t kThrowPart = 3;
constexpr std::int16_t kLongReachPart = 4;
constexpr std::int16_t kLongCatchPart = 5;
constexpr int kLongReachPieces = 7;

std::int16_t& PieceCount(Nebbit& t) {
    return t.actionCounters[1];
}

void EnterGrab(Nebbit& t) {
    t.skillSlot = kGrabIndex;
    t.StopMotion();
    t.hitsLeft = 1;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    PieceCount(t) = 0;
    if (fighter_kit::SkillLevel(t, kGrabIndex) >= 3) {
        t.GotoPart(kLongReachPart);
        fighter_kit::SpawnAt(t, kObjectGrabPiece, 0.0f, 100.0f, {0.0f, 0.0f, 4.0f});
    }
}

// The hand of the frame shown, where the opponent is held.
WorldPoint HoldPoint(const Nebbit& t) {
    return FramePointPosition(t, kEffectPoint);
}

// The opponent in the hold action the frame names (its third value), facing the fighter,
// at the hand.
void HoldOpponent(Nebbit& t) {
    if (!t.target) return;
    Character& held = *t.target;
    if (t.characterFrame) held.SetAction(t.characterFrame->frameParams[2]);
    held.facing = static_cast<std::int8_t>(-t.facing);
    const WorldPoint at = HoldPoint(t);
    held.x = at.x;
    held.y = at.y;
}

void Catch(Nebbit& t, std::int16_t part) {
    if (t.target) {
        t.target->stageBound = 0;
        t.target->StopMotion();
    }
    t.GotoPart(part);
    HoldOpponent(t);
    const WorldPoint at = HoldPoint(t);
    fighter_kit::Spawn(t, kObjectGrabPiece, at.x, at.y - 75.0f, kLayerFront, {0.0f, 0.0f, 3.0f});
}

// Damage scaled by level 4 (x 1.2) and the clear weather (x 1.25), truncated.
std::int32_t GrabDamage(const Nebbit& t, float base) {
    const float level = fighter_kit::SkillLevel(t, kGrabIndex) == 4 ? 1.2f : 1.0f;
    const float weather = t.weather == kClearWeather ? 1.25f : 1.0f;
    return static_cast<std::int32_t>(base * level * weather);
}

// A random point about the hand: the y draw first.
WorldPoint NearHold(const Nebbit& t) {
    const WorldPoint at = HoldPoint(t);
    const float dy = 50.0f - static_cast<float>(RandomInt(150));
    const float dx = 100.0f - static_cast<float>(RandomInt(200));
    return {at.x + dx, at.y + dy};
}

void HoldHit(Nebbit& t) {
    PlayCommonSound(kCommonSoundHoldHit);
    t.DealDirectDamage(GrabDamage(t, 100.0f), 990, 1, true);
    const WorldPoint spark = NearHold(t);
    fighter_kit::Effect(t, kEffectHoldHit, spark.x, spark.y);
    const WorldPoint piece = NearHold(t);
    fighter_kit::Spawn(t, kObjectGrabPiece, piece.x, piece.y, kLayerFront, {0.0f, 0.0f, 0.0f});
}

void ThrowHeldOpponent(Nebbit& t) {
    PlayCommonSound(kSoundStrike);
    if (t.target) {
        Character& held = *t.target;
        held.knockbackX = 24.0f;
        held.knockbackY = -24.0f;
        held.hitStun = 6000;
        held.limit = 100;
        held.SetAction(kThrownReaction);
        held.facing = static_cast<std::int8_t>(-t.facing);
        const WorldPoint at = HoldPoint(t);
        held.x = at.x;
        held.y = at.y;
    }
    t.DealDirectDamage(GrabDamage(t, t.action == 530 ? 900.0f : 600.0f), 850, 1, true);
    for (int i = 0; i < 12; ++i) {
        const float angle =
            30.0f * static_cast<float>(i) + 30.0f + static_cast<float>(RandomInt(30));
        const std::int8_t layer = SinDeg(-angle) >= 0.0f ? kLayerBack : kLayerFront;
        fighter_kit::Spawn(t, kObjectSpark, t.x + 55.0f * t.facing, t.y, layer,
                           {angle, 25.0f, kSparkPart});
    }
    if (t.target) t.target->stageBound = 1;
}

void ScatterLongReachPiece(Nebbit& t) {
    const float count = static_cast<float>(PieceCount(t));
    const float x = t.x + t.facing * count * 40.0f + static_cast<float>(RandomInt(30));
    const float y = t.y + count * 25.0f + 125.0f + static_cast<float>(RandomInt(75));
    fighter_kit::Spawn(t, kObjectGrabPiece, x, y, kLayerFront, {0.0f, 0.0f, 5.0f});
    ++PieceCount(t);
}

void UpdateGrab(Nebbit& t) {
    if (t.part == kReachPart) t.FollowFloor();
    t.skillSlot = kGrabIndex;
    const bool reaching = t.part == kReachPart || t.part == kLongReachPart;
    if (reaching && t.hitResult == 1) {
        // 530 caught in its long reach goes on in part 5; the sequence data plays it.
        const bool longCatch = t.part == kLongReachPart && t.action == 530;
        Catch(t, longCatch ? kLongCatchPart : kCatchPart);
        return;
    }
    // 530's catch from the long reach holds the opponent until its part runs out, then goes
    // on with the hold and the throw of the other catch.
    if (t.part == kLongCatchPart) {
        if (t.StepAnimation()) t.GotoPart(kHoldPart);
        return;
    }
    if (t.part == kLongReachPart && t.frame >= 4 && PieceCount(t) < kLongReachPieces) {
        ScatterLongReachPiece(t);
    }
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if ((PartStarted(t, kCatchPart) || PartStarted(t, kLongReachPart)) && t.frameTimer == 0 &&
        t.partTicks == 0) {
        t.SetAction(kStand);
        return;
    }
    if (reaching && AtFrame(t, 5)) {
        t.GainCardGauge(50);
        t.ConsumeSpirit(200, 120);
        t.PlayCharacterSound(kSoundGrab);
    }
    if (t.part == kHoldPart) {
        HoldOpponent(t);
        if (t.partTicks % 5 == 0 && t.partTicks >= 30 && t.partTicks <= 80) HoldHit(t);
        if (t.partTicks >= 100) {
            t.NextPart();
            return;
        }
    }
    if (t.part == kThrowPart && t.frame == 0) HoldOpponent(t);
    if (fighter_kit::FrameStarted(t, kThrowPart, 1)) ThrowHeldOpponent(t);
}

constexpr Nebbit::Entry kNebbitSkillsSlot1[] = {
    {520, 521, EnterStance, UpdateStance},
    {525, 526, EnterSkipShot, UpdateSkipShot},
    {527, 528, EnterAirSkipShot, UpdateAirSkipShot},
    {530, 531, EnterGrab, UpdateGrab},
};

}  // namespace nebbit_skills_slot1_local
using namespace nebbit_skills_slot1_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> SkillSlot1Actions() {
    return kNebbitSkillsSlot1;
}

}  // namespace nebbit
