// The skills of slots 2 and 3 built so far: the knife fan (540-543) of eight fan knives 812
// and the curving knives (550-553, 822) thrown on the same frames,
// the passing jump (560-563) that moves the fighter 450 (350 in the air) in one frame,
// through the opponent if need be, the stage's edges holding it in, and hangs before it
// falls, the counter stance (565-568) with its ring of counter knives 818, and the dashes (570,
// 571) with their grey shadow 823.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"

namespace {

using namespace vindra;
using namespace fighter_kit;

constexpr int kOwnSoundFanThrow = 12;
constexpr int kOwnSoundPass = 13;

// 540-543: the knife fan, eight knives thrown from a circle behind the fighter, faster at
// higher levels; the C forms fan wider.
constexpr float kFanSpeeds[] = {30.0f, 27.0f, 24.0f, 21.0f, 30.0f, 27.0f, 24.0f, 21.0f};
constexpr float kFanAnglesB[] = {2.0f, 5.0f, 5.5f, 4.0f, -2.0f, -5.0f, -5.5f, -4.0f};
constexpr float kFanAnglesC[] = {3.0f, 8.0f, 10.0f, 11.0f, -3.0f, -8.0f, -10.0f, -11.0f};

void ClearFanWork(Vindra& t) {
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[3] = t.actionCounters[4] = 0;
    t.holdFlag() = 0;
}
// The fan's frames also carry the curving knives of 550-553 (card index 10).
std::int8_t ThrowCard(std::int16_t action) {
    return action >= 550 ? kCardCurving : kCardFan;
}
void EnterFan(Vindra& t) {
    EnterSkillFrame(t, ThrowCard(t.action), SkillMotion::kStop);
    ClearFanWork(t);
}
// The air forms keep a fifth of their speed and hang (gravity 0) until they have thrown.
void EnterAirFan(Vindra& t) {
    t.skillSlot = ThrowCard(t.action);
    t.hitResult = 0;
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    ClearFanWork(t);
}

// 550-553: four curving knives; the C forms turn theirs more, the air C less.
struct Curving {
    float angles[4];
    float turns[4];
};
constexpr Curving kCurvingB = {{3.0f, 1.0f, -1.0f, -3.0f}, {0.8f, 0.4f, -0.4f, -0.8f}};
constexpr Curving kCurvingC = {{45.0f, 25.0f, -25.0f, -45.0f}, {-1.8f, -0.9f, 0.9f, 1.8f}};
constexpr Curving kCurvingAirC = {{45.0f, 25.0f, -25.0f, -45.0f}, {-1.2f, -0.6f, 0.6f, 1.2f}};

void ThrowCurving(Vindra& t) {
    t.GainCardGauge(50);
    SpendSkillSpirit(t);
    t.hitResult = 1;
    const Curving& curving =
        t.action == 551 ? kCurvingC : (t.action == 553 ? kCurvingAirC : kCurvingB);
    for (int i = 0; i < 4; ++i) {
        SpawnOnCircle(t, kObjectCurvingKnife, -100.0f, 100.0f, 100.0f, curving.angles[i],
                      {curving.angles[i], 25.0f, 0.0f, curving.turns[i]});
    }
    t.PlayCharacterSound(kOwnSoundFanThrow);
}

void ThrowFan(Vindra& t) {
    if (t.action >= 550) {
        ThrowCurving(t);
        return;
    }
    t.GainCardGauge(50);
    SpendSkillSpirit(t);
    t.hitResult = 1;
    const int level = SkillLevel(t, kCardFan);
    const float speedUp = level >= 4 ? 1.3f : (level >= 2 ? 1.15f : 1.0f);
    t.actionValues[0] = speedUp;
    const float* angles = IsSkillCForm(t.action) ? kFanAnglesC : kFanAnglesB;
    for (int i = 0; i < 8; ++i) {
        SpawnOnCircle(t, kObjectFanKnife, -100.0f, 100.0f, 200.0f, angles[i],
                      {angles[i], speedUp * kFanSpeeds[i], 0.0f});
    }
    t.PlayCharacterSound(kOwnSoundFanThrow);
}

void UpdateGroundFanThrow(Vindra& t) {
    BeginSkillUpdate(t, true, ThrowCard(t.action));
    if (StepSkill(t)) return;
    if (Reached(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part == 0 && AtFrame(t, 7)) ThrowFan(t);
}

// The air forms hang while they throw, then fall; landing in part 0 recovers in part 1.
void UpdateAirFanThrow(Vindra& t) {
    if (t.part == 1 && t.FollowFloor()) return;
    t.vy -= t.gravity;
    if (t.part == 0 && LandIn(t, 1)) {
        t.airActionCount = 0;
        return;
    }
    t.skillSlot = ThrowCard(t.action);
    if (StepSkill(t)) return;
    if (Reached(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (t.part != 0) return;
    if (AtFrame(t, 5)) ThrowFan(t);
    if (AtFrame(t, 7)) t.gravity = 0.5f;
}

// 545-548: the knife curtain: knives that hang grey in the air ahead until their hover
// runs out (or the next curtain is thrown), then fly; more of them by level.
constexpr int kOwnSoundCurtain = 15;
constexpr std::int16_t kCurtainLanding = 4;

void EnterCurtain(Vindra& t) {
    EnterSkillFrame(t, kCardCurtain, SkillMotion::kStop);
    ClearFanWork(t);
}
void EnterAirCurtain(Vindra& t) {
    t.skillSlot = kCardCurtain;
    t.hitResult = 0;
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    ClearFanWork(t);
}

void CurtainKnife(Vindra& t, float x, float y, float heading) {
    const float params[3] = {heading, 15.0f, 0.0f};
    t.CreateObject(kObjectCurtainKnife, x, y, t.facing, kLayerFront, params, 3);
}

// One arc: knife k at (X + facing (radius sin(p(k)) - 50), Y + y0 + 40k).
struct CurtainArc {
    int count;
    float radius;
    float pFirst, pStep;
    float y0;
    float hFirst, hStep;
};
void ThrowArc(Vindra& t, const CurtainArc& arc) {
    for (int k = 0; k < arc.count; ++k) {
        const float fk = static_cast<float>(k);
        CurtainKnife(t, t.x + t.facing * (arc.radius * SinDeg(arc.pFirst + arc.pStep * fk) - 50.0f),
                     t.y + arc.y0 + 40.0f * fk, arc.hFirst + arc.hStep * fk);
    }
}

// By level 1-4 (a level of 0 throws as 1).
constexpr CurtainArc kArcB[] = {{3, 150.0f, 45.0f, 45.0f, 60.0f, 0.0f, 0.0f},
                                {4, 150.0f, 22.5f, 45.0f, 40.0f, 0.0f, 0.0f},
                                {5, 150.0f, 0.0f, 45.0f, 0.0f, 0.0f, 0.0f},
                                {6, 150.0f, 0.0f, 30.0f, -20.0f, 0.0f, 0.0f}};
constexpr int kRandomKnivesB[] = {2, 3, 4, 5};
constexpr CurtainArc kArcA[] = {{4, 150.0f, 22.5f, 45.0f, 40.0f, 45.0f, -30.0f},
                                {5, 150.0f, 0.0f, 45.0f, 20.0f, 60.0f, -30.0f},
                                {6, 150.0f, 0.0f, 36.0f, 0.0f, 75.0f, -30.0f},
                                {7, 150.0f, 0.0f, 30.0f, -20.0f, 90.0f, -30.0f}};
constexpr CurtainArc kArcInner[] = {{3, 120.0f, 30.0f, 60.0f, 60.0f, 30.0f, -30.0f},
                                    {4, 120.0f, 0.0f, 60.0f, 40.0f, 45.0f, -30.0f},
                                    {5, 120.0f, 0.0f, 45.0f, 20.0f, 60.0f, -30.0f},
                                    {6, 120.0f, 0.0f, 36.0f, 0.0f, 75.0f, -30.0f}};

void ThrowCurtain(Vindra& t) {
    const int level = SkillLevel(t, kCardCurtain);
    const int row = std::clamp(level, 1, 4) - 1;
    if (IsSkillAirForm(t.action)) {
        t.vx = -10.0f;
        t.vy = 5.0f;
        t.gravity = 0.5f;
    }
    t.GainCardGauge(50);
    t.ConsumeSpirit(200, level >= 3 ? 60 : 120);
    t.hitResult = 1;
    if (IsSkillCForm(t.action)) {
        ThrowArc(t, kArcA[row]);
        ThrowArc(t, kArcInner[row]);
    } else {
        ThrowArc(t, kArcB[row]);
        for (int i = 0; i < kRandomKnivesB[row]; ++i) {
            const float y = static_cast<float>(RandomInt(250));
            const float x = static_cast<float>(50 + RandomInt(100));
            CurtainKnife(t, t.x + t.facing * x, t.y + y, 0.0f);
        }
    }
    t.PlayCharacterSound(kOwnSoundCurtain);
}

// The wind-up's frame 1 cut short from level 2.
void CurtainStartUp(Vindra& t) {
    if (t.part == 0 && t.frame == 1 && t.frameTimer >= 2 && SkillLevel(t, kCardCurtain) >= 2) {
        t.NextFrame();
    }
}

void UpdateCurtain(Vindra& t) {
    BeginSkillUpdate(t, true, kCardCurtain);
    CurtainStartUp(t);
    if (StepSkill(t)) return;
    if (Reached(t, 1)) ThrowCurtain(t);
}

void UpdateAirCurtain(Vindra& t) {
    if (t.part == kCurtainLanding && t.FollowFloor()) return;
    t.skillSlot = kCardCurtain;
    if (t.part < kCurtainLanding) {
        t.vy -= t.gravity;
        if (LandIn(t, kCurtainLanding)) {
            t.airActionCount = 0;
            return;
        }
    }
    CurtainStartUp(t);
    if (StepSkill(t)) return;
    if (Reached(t, kCurtainLanding)) {
        t.SetAction(kFall);
        return;
    }
    if (Reached(t, 1)) ThrowCurtain(t);
}

// 560-563: the passing jump.
constexpr std::int16_t kPassGatherPart = 1;
constexpr std::int16_t kPassHangPart = 2;
constexpr std::int16_t kPassFallPart = 3;
constexpr std::int16_t kPassLandingPart = 4;
constexpr std::int32_t kPassGatherFrames = 10;

struct Pass {
    float distance;  // along the facing, for the one frame
    float gravity;
    float effectX, effectY;
};
const Pass& PassOf(std::int16_t action) {
    static constexpr Pass kPasses[] = {{450.0f, 0.25f, 0.0f, 0.0f},
                                       {-450.0f, 0.25f, 0.0f, 0.0f},
                                       {350.0f, 0.5f, 22.0f, 6.0f},
                                       {-350.0f, 0.5f, 22.0f, 6.0f}};
    return kPasses[action - 560];
}

void EnterPass(Vindra& t) {
    EnterSkillFrame(t, kCardPass, SkillMotion::kStop);
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[3] = 0;
    t.holdFlag() = 1;
}

void Effect813(Vindra& t, float dx, float dy, float vx, float part) {
    SpawnAt(t, kObjectPassingEffect, dx, dy, {vx, 0.0f, part});
}

void UpdatePass(Vindra& t) {
    const Pass& pass = PassOf(t.action);
    const bool air = IsSkillAirForm(t.action);
    const bool maxLevel = SkillLevel(t, kCardPass) >= 4;
    if (!air && (t.part == 0 || t.part == kPassLandingPart) && t.FollowFloor()) return;
    t.skillSlot = kCardPass;
    // The pass moved the fighter on the frame before; it hangs now.
    if (PartStarted(t, kPassHangPart)) t.vx = t.vy = 0.0f;
    if (t.part == kPassGatherPart && t.partTicks >= kPassGatherFrames) {
        Effect813(t, pass.effectX, pass.effectY, 10.0f, 6.0f);
        Effect813(t, pass.effectX, pass.effectY, -10.0f, 7.0f);
        t.NextPart();
        t.vx = pass.distance;
        t.vy = maxLevel ? 15.0f : 30.0f;
        t.gravity = pass.gravity;
        t.PlayCharacterSound(kOwnSoundPass);
        return;
    }
    if (t.part == kPassFallPart && FallAndLand(t, kPassLandingPart)) return;
    if (StepSkill(t)) return;
    if (Reached(t, kPassFallPart)) {
        Effect813(t, 0.0f, 100.0f, 0.0f, 8.0f);
        Effect813(t, 0.0f, 0.0f, 10.0f, 9.0f);
        Effect813(t, 0.0f, 0.0f, -10.0f, 10.0f);
    }
    if (Reached(t, kPassGatherPart)) {
        PayForSkill(t);
        for (int i = 0; i < 6; ++i) Effect813(t, -8.0f, 115.0f, 0.0f, static_cast<float>(i));
    }
    if (air && Reached(t, kPassLandingPart)) t.FaceOpponent();
    if (t.part >= kPassFallPart && maxLevel) t.strikeInvulTimer = 2;
}

// 565-568: the counter stance. Meeting an attack freezes the opponent for 60 frames, rings
// it with forty knives that wait out the freeze, and puts the fighter 150 in front of it.
constexpr std::int16_t kStancePart = 0;
constexpr std::int16_t kCounterPart = 2;
constexpr std::int16_t kCounterAirLanding = 3;
constexpr std::int16_t kCounterFreeze = 60;
constexpr int kOwnSoundCounter = 16;
constexpr int kOwnSoundRing = 2;
constexpr int kCounterKnives = 20;

void EnterCounter(Vindra& t) {
    EnterSkillFrame(t, kCardCounter, SkillMotion::kStop);
    t.actionCounters[0] = t.actionCounters[1] = t.actionCounters[3] = 0;
    t.holdFlag() = 1;
}

void RingTheOpponent(Vindra& t) {
    if (!t.target) return;
    const float cx = t.target->x;
    const float cy = t.target->y + 100.0f;
    for (float radius : {300.0f, 400.0f}) {
        const float aside = radius == 300.0f ? 176.0f : 184.0f;
        for (int v = 0; v < kCounterKnives; ++v) {
            const float a = 18.0f * static_cast<float>(v);
            const float params[3] = {aside + a, 20.0f, 0.0f};
            t.CreateObject(kObjectCounterKnife, cx + t.facing * radius * CosDeg(-a),
                           cy + radius * SinDeg(-a), t.facing, kLayerFront, params, 3);
        }
    }
    t.PlayCharacterSound(kOwnSoundRing);
    t.x = t.target->x + 150.0f * t.facing;
    PutOnFloor(t);
}

void UpdateCounter(Vindra& t) {
    const bool air = IsSkillAirForm(t.action);
    const bool grounded =
        air ? t.part >= kCounterPart : (t.part == kStancePart || t.part == kCounterPart);
    if (grounded && t.FollowFloor()) return;
    t.skillSlot = kCardCounter;
    if (air && t.part == kStancePart && t.frame >= 11 && FallAndLand(t, kCounterAirLanding)) return;
    if (t.part == kStancePart && t.hitResult == kHitClashed) {
        const float flash[3] = {0.0f, 20.0f, 2.0f};
        t.CreateObject(kObjectCounterKnife, t.x, t.y + 200.0f, 1, kLayerFront, flash, 3);
        t.FreezeOpponent(kCounterFreeze);
        t.NextPart();
        t.PlayCharacterSound(kOwnSoundCounter);
    }
    if (StepSkill(t)) return;
    if (Reached(t, 1) || (air && Reached(t, kCounterAirLanding))) {
        t.SetAction(air ? kFall : kStand);
        return;
    }
    if (Reached(t, kCounterPart)) RingTheOpponent(t);
    if (t.part != kStancePart) return;
    if (t.frame == 1 && t.frameTimer == 0 && SkillLevel(t, kCardCounter) >= 3) t.NextFrame();
    if (AtFrame(t, 4)) PayForSkill(t);
    if (air && AtFrame(t, 11)) t.gravity = 0.5f;
}

// 570, 571: the dash. 570 dashes and strikes, its grey shadow 823 following up when the
// strike connects; in 571 the shadow dashes first and the fighter follows only when the
// shadow connects. The dash stops after 15 frames or 200 short of the opponent.
constexpr int kOwnSoundDash = 18;
constexpr std::int32_t kEffectDashTrail = 127;
constexpr float kDashSpeed = 17.5f;
constexpr std::int32_t kDashFrames = 15;
constexpr float kDashStopDistance = 200.0f;
constexpr std::int16_t kRecoveryFrame = 7;

void EnterDash(Vindra& t) {
    EnterSkillFrame(t, kCardDash, SkillMotion::kStop);
    t.actionCounters[0] = 0;
    t.hitsLeft = 1;
}

void DashTrail(Vindra& t) {
    Effect(t, kEffectDashTrail, t.x, t.y, t.facing, kLayerBehind);
}

// The opponent ahead and at most 200 away in x.
bool OpponentClose(const Vindra& t) {
    if (!t.target) return false;
    const float ahead = (t.target->x - t.x) * static_cast<float>(t.facing);
    return ahead >= 0.0f && ahead <= kDashStopDistance;
}

// The dash stops into the strike; true when it did (the frame ends).
bool DashStops(Vindra& t, std::int16_t dashPart) {
    if (t.part != dashPart || (t.partTicks < kDashFrames && !OpponentClose(t))) return false;
    t.NextPart();
    return true;
}

// The strike's recovery: its frame 7 is cut at `cutAt2` ticks from level 2, `cutAt4` at 4.
void CutRecovery(Vindra& t, std::int16_t cutAt2, std::int16_t cutAt4) {
    if (t.frame != kRecoveryFrame) return;
    const int level = SkillLevel(t, kCardDash);
    if ((level >= 4 && t.frameTimer >= cutAt4) || (level >= 2 && t.frameTimer >= cutAt2)) {
        t.NextFrame();
    }
}

void UpdateDash(Vindra& t) {
    BeginSkillUpdate(t, true, kCardDash);
    if (DashStops(t, 1)) return;
    if (t.part == 2) {
        BrakeForward(t, 0.5f);
        if (t.hitResult != 0) t.actionCounters[0] = 1;
        CutRecovery(t, 32, 29);
    }
    if (StepSkill(t)) return;
    if (t.part == 0 && AtFrame(t, 2)) {
        PayForSkill(t);
        SpawnAt(t, kObjectShadow, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundDash);
    }
    if (t.part == 0 && AtFrame(t, 4)) {
        DashTrail(t);
        t.vx = kDashSpeed;
    }
    if (t.part == 2 && AtFrame(t, 4)) t.PlayCharacterSound(kOwnSoundDashStrike);
}

void UpdateShadowDash(Vindra& t) {
    BeginSkillUpdate(t, true, kCardDash);
    if (DashStops(t, 3)) return;
    if (t.part == 4) {
        BrakeForward(t, 0.5f);
        CutRecovery(t, 8, 7);
    }
    if (StepSkill(t)) return;
    if (Reached(t, 2)) {
        t.SetAction(kStand);  // the shadow made no contact
        return;
    }
    if (Reached(t, 1)) {
        PayForSkill(t);
        SpawnAt(t, kObjectShadow, 0.0f, 0.0f, {0.0f, 0.0f, 6.0f});
        t.PlayCharacterSound(kOwnSoundDash);
        DashTrail(t);
    }
    if (t.part == 2 && AtFrame(t, 2)) {
        t.vx = kDashSpeed;
        DashTrail(t);
    }
    if (t.part == 4 && AtFrame(t, 4)) t.PlayCharacterSound(kOwnSoundDashStrike);
}

constexpr Vindra::Entry kSkillsSlot23[] = {
    {kSkillDash, kSkillDash, EnterDash, UpdateDash},
    {kSkillShadowDash, kSkillShadowDash, EnterDash, UpdateShadowDash},
    {565, 568, EnterCounter, UpdateCounter},
    {540, 541, EnterFan, UpdateGroundFanThrow},
    {542, 543, EnterAirFan, UpdateAirFanThrow},
    {550, 551, EnterFan, UpdateGroundFanThrow},
    {552, 553, EnterAirFan, UpdateAirFanThrow},
    {545, 546, EnterCurtain, UpdateCurtain},
    {547, 548, EnterAirCurtain, UpdateAirCurtain},
    {560, 563, EnterPass, UpdatePass},
};

}  // namespace

namespace vindra {

std::span<const Vindra::Entry> SkillSlot23Actions() {
    return kSkillsSlot23;
}

}  // namespace vindra
