// The skills of slot 0 (actions 500-503, 505-508, 510-513): a volley charged in part 1 and
// fired forward in part 2, from the ground or from mid-air. Part 0 winds up, part 1 charges
// (the charge level is `actionStage`), part 2 fires, part 3 holds the recovery longer the
// fuller the charge; the air forms fall in part 4 and land in part 5.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_skill_frame.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr std::int16_t kObjectChargingOrb = 810;
constexpr std::int16_t kObjectNeedle = 811;
constexpr std::int16_t kObjectBurstingOrb = 812;
constexpr int kVoiceChargedShot = 4;
constexpr std::int16_t kChargePart = 1;
constexpr std::int16_t kChargeFiringPart = 2;
constexpr std::int16_t kRecoveryPart = 3;
constexpr std::int16_t kFallingPart = 4;
constexpr std::int16_t kLandingPart = 5;
constexpr float kFallGravity = 0.6f;
constexpr int kMaxShots = 6;

struct ChargeShot {
    float heading, speed;
};

// The shots of one charge level, in the order they are created.
struct Stage {
    int count;
    std::array<ChargeShot, kMaxShots> shots;
};

// What one variant fires: the object, the shots of charge levels 0-2 and whether the
// speeds rise with the level of card index 4 (s = L - 1 added to each).
struct ChargeVolley {
    std::int16_t object;
    bool speedByLevel;
    std::array<Stage, 3> stages;
};

constexpr ChargeVolley kOrbVolley = {
    kObjectChargingOrb,
    false,
    {{{2, {{{20, 15}, {-20, 15}}}},
      {4, {{{20, 15}, {40, 15}, {-20, 15}, {-40, 15}}}},
      {6, {{{20, 15}, {40, 15}, {60, 15}, {-20, 15}, {-40, 15}, {-60, 15}}}}}}};
constexpr ChargeVolley kNeedleVolleyB = {
    kObjectNeedle,
    true,
    {{{3, {{{10, 23}, {0, 25}, {-10, 23}}}},
      {4, {{{15, 25}, {5, 27}, {-5, 27}, {-15, 25}}}},
      {5, {{{20, 26}, {10, 27}, {0, 29}, {-10, 27}, {-20, 26}}}}}}};
constexpr ChargeVolley kNeedleVolleyC = {
    kObjectNeedle,
    true,
    {{{3, {{{10, 28}, {0, 30}, {-10, 28}}}},
      {4, {{{15, 30}, {5, 32}, {-5, 32}, {-15, 30}}}},
      {5, {{{20, 31}, {10, 32}, {0, 34}, {-10, 32}, {-20, 31}}}}}}};
constexpr ChargeVolley kBurstVolleyB = {kObjectBurstingOrb,
                                        false,
                                        {{{2, {{{20, 15}, {-20, 15}}}},
                                          {3, {{{30, 15}, {0, 15}, {-30, 15}}}},
                                          {4, {{{45, 15}, {15, 15}, {-15, 15}, {-45, 15}}}}}}};
constexpr ChargeVolley kBurstVolleyC = {
    kObjectBurstingOrb,
    false,
    {{{3, {{{30, 15}, {0, 15}, {-30, 15}}}},
      {4, {{{45, 15}, {15, 15}, {-15, 15}, {-45, 15}}}},
      {5, {{{60, 15}, {30, 15}, {0, 15}, {-30, 15}, {-60, 15}}}}}}};

// One action of the slot: its form, its card index (written every update), the set-up's
// card index, the charge times, the highest charge, the earliest release, the firing frame
// of part 2, its voice and its volley. A level-charged action reaches charge level 1 after
// 30 - 3L ticks (L of card index 0) and releases 30 later; the others after 20 and 60.
struct ChargeSkill {
    std::int16_t action;
    bool air;
    std::int8_t cardIndex;
    std::int8_t enterCardIndex;
    bool levelCharge;
    std::int16_t highestCharge;
    std::int32_t earliestRelease;
    std::int16_t firingFrame;
    int voice;
    const ChargeVolley* volley;
};

constexpr ChargeSkill kSkills[] = {
    {500, false, 0, 0, true, 1, 0, 2, kVoiceChargedShot, &kOrbVolley},
    {501, false, 0, 0, true, 2, 8, 2, kVoiceChargedShot, &kOrbVolley},
    {502, true, 0, 0, true, 1, 0, 1, kVoiceChargedShot, &kOrbVolley},
    {503, true, 0, 0, true, 2, 8, 1, kVoiceChargedShot, &kOrbVolley},
    {505, false, 4, 4, false, 2, 0, 2, kVoiceOrb, &kNeedleVolleyB},
    {506, false, 4, 4, false, 2, 12, 2, kVoiceOrb, &kNeedleVolleyC},
    {507, true, 4, 4, false, 2, 0, 1, kVoiceOrb, &kNeedleVolleyB},
    {508, true, 4, 4, false, 2, 12, 1, kVoiceOrb, &kNeedleVolleyC},
    {510, false, 8, 8, false, 2, 0, 2, kVoiceChargedShot, &kBurstVolleyB},
    {511, false, 8, 8, false, 2, 8, 2, kVoiceChargedShot, &kBurstVolleyC},
    // The air forms of variant 2 share the set-up of 502 and 503 (card index 0 until the
    // first update writes 8).
    {512, true, 8, 0, false, 2, 0, 1, kVoiceChargedShot, &kBurstVolleyB},
    {513, true, 8, 0, false, 2, 8, 1, kVoiceChargedShot, &kBurstVolleyC},
};

const ChargeSkill& Find(std::int16_t action) {
    for (const ChargeSkill& skill : kSkills) {
        if (skill.action == action) return skill;
    }
    return kSkills[0];
}

// Ground and air points: the volley's muzzle and the charge effect.
SkillPoint Muzzle(const Tavren& t, const ChargeSkill& s) {
    return s.air ? Ahead(t, 50.0f, 108.0f) : Ahead(t, 114.0f, 96.0f);
}
SkillPoint ChargePoint(const Tavren& t, const ChargeSkill& s) {
    return s.air ? Ahead(t, -35.0f, 135.0f) : Ahead(t, 65.0f, 55.0f);
}

std::int32_t LevelOneAfter(const Tavren& t, const ChargeSkill& s) {
    return s.levelCharge ? 30 - 3 * SkillLevel(t, 0) : 20;
}
std::int32_t ReleaseAfter(const Tavren& t, const ChargeSkill& s) {
    return s.levelCharge ? LevelOneAfter(t, s) + 30 : 60;
}

void Enter(Tavren& t) {
    const ChargeSkill& s = Find(t.action);
    EnterSkill(t, s.enterCardIndex, s.air ? SkillMotion::kQuarter : SkillMotion::kStop, 1);
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionStage() = 0;
    t.holdFlag() = 1;
}

void FireChargeVolley(Tavren& t, const ChargeSkill& s) {
    FireSkill(t);
    t.PlayCharacterSound(s.voice);
    const int stage = std::clamp<int>(t.actionStage(), 0, 2);
    const Stage& shots = s.volley->stages[static_cast<std::size_t>(stage)];
    const float faster = s.volley->speedByLevel ? static_cast<float>(SkillLevel(t, 4) - 1) : 0.0f;
    const SkillPoint muzzle = Muzzle(t, s);
    for (int i = 0; i < shots.count; ++i) {
        const ChargeShot& shot = shots.shots[static_cast<std::size_t>(i)];
        Spawn(t, s.volley->object, muzzle.x, muzzle.y, kLayerFront,
              {shot.heading, shot.speed + faster, 0.0f});
    }
}

void ChargeEffect(Tavren& t, const ChargeSkill& s) {
    const SkillPoint at = ChargePoint(t, s);
    Effect(t, kEffectCharge, at.x, at.y);
}

// After the step in part 1: the charge levels, the forced release, then the release.
void Charge(Tavren& t, const ChargeSkill& s) {
    const std::int32_t tick = t.partTicks;
    if (tick > LevelOneAfter(t, s) && t.actionStage() == 0) {
        t.actionStage() = 1;
        ChargeEffect(t, s);
    }
    if (tick > ReleaseAfter(t, s)) {
        if (s.highestCharge == 2) {
            t.actionStage() = 2;
            ChargeEffect(t, s);
        }
        t.holdFlag() = 0;
    }
    if (t.holdFlag() == 0 && tick >= s.earliestRelease) t.NextPart();
}

void Update(Tavren& t) {
    const ChargeSkill& s = Find(t.action);
    BeginSkillUpdate(t, !s.air || t.part == kLandingPart, s.cardIndex);
    if (t.part <= kChargePart) ReleaseClearsHold(t, SkillButton(s.action));
    if (s.air && t.part <= kFallingPart) {
        // Before part 4 the fighter drifts on the quarter of its entry velocity.
        if (t.part == kFallingPart) {
            t.gravity = kFallGravity;
            t.vy -= kFallGravity;
        }
        if (LandIn(t, kLandingPart)) return;
    }
    if (FrameStarted(t, kChargeFiringPart, s.firingFrame)) FireChargeVolley(t, s);
    if (StepSkill(t)) return;
    if (s.air && FallAfterAirSkill(t, kLandingPart)) return;
    if (t.part == kChargePart) Charge(t, s);
    if (t.part == kRecoveryPart && t.partTicks > 10 * (t.actionStage() + 1)) t.NextPart();
}

constexpr Tavren::Entry kSkillsSlot0Entries[] = {
    {500, 503, Enter, Update},
    {505, 508, Enter, Update},
    {510, 513, Enter, Update},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> SkillSlot0Actions() {
    return kSkillsSlot0Entries;
}

}  // namespace tavren
