// The skills of slot 1: variant 0 (520 and 521 on the ground, 522 and 523 in the air) leaps
// backwards throwing a volley of units 815, held through frame 3 a higher leap with a bigger
// volley; variant 1 (525, 526) lobs a scattered volley of units 816 from 124 ahead, held
// through frame 8 a single bigger volley after a wind-up; variant 2 (530, 531) sets down a
// walking unit 817, of the first or the second kind by the button.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_attack_steps.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr int kOwnSoundVolley = 5;
constexpr std::int16_t kThrowerSkillIndex = 1;
constexpr std::int16_t kHeldLeap = 4;
constexpr std::int16_t kLeapLanded = 8;
constexpr std::int16_t kLobSkillIndex = 5;
constexpr int kOwnSoundLob = 3;
constexpr int kOwnSoundWalkerSet = 40;

void EnterLeapCast(Pennoc& t) {
    t.hitResult = 0;
    t.StopMotion();
    ClearWorkCounters(t);
    t.holdFlag() = 1;
}

// The volley as part 2 (released) or part 6 (held) begins: 3-5 or 4-6 units by level, each
// at an angle drawn from 45 degrees above the skill's base.
void ThrowVolley(Pennoc& t, bool held, bool buttonC) {
    const int level = t.effectiveSkillLevels[kThrowerSkillIndex];
    const int count = (level >= 3 ? 5 : (level >= 1 ? 4 : 3)) + (held ? 1 : 0);
    const float base = buttonC ? (held ? -10.0f : -30.0f) : (held ? 30.0f : 20.0f);
    t.hitResult = 1;
    GainSkillCardGauge(t);
    for (int i = 0; i < count; ++i) {
        const float angle = Roll(45) + base;
        SpawnAt(t, kObjectThrownUnit, 14.0f, 111.0f, {angle, 15.0f, 0.0f});
    }
    t.PlayCharacterSound(kOwnSoundVolley);
    SpendSkillSpirit(t);
}

bool Airborne(std::int16_t part) {
    return part == 1 || part == 2 || part == 3 || part == 5 || part == 6 || part == 7;
}

void UpdateLeapCast(Pennoc& t, bool air, bool buttonC) {
    const bool follows = t.part == kLeapLanded || (!air && (t.part == 0 || t.part == kHeldLeap));
    if (follows && t.FollowFloor()) return;
    ReleaseClearsHold(t, buttonC ? kPennocButtonC : kPennocButtonB);
    if (Airborne(t.part) && FallAndLand(t, kLeapLanded)) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 3) && t.holdFlag() == 1) {
        t.GotoPart(kHeldLeap);
        Effect(t, kEffectCharge, t.x - 4.0f * t.facing, t.y + 116.0f, t.facing, kLayerBack);
        return;
    }
    if (PartStarted(t, 1)) {
        t.vx = -7.5f;
        t.vy = 12.5f;
        t.gravity = 0.7f;
    }
    if (PartStarted(t, 5)) {
        t.vx = -6.0f;
        t.vy = 17.5f;
        t.gravity = 0.7f;
    }
    if (PartStarted(t, 2)) ThrowVolley(t, false, buttonC);
    if (PartStarted(t, 6)) ThrowVolley(t, true, buttonC);
}
void UpdateLeapCastB(Pennoc& t) {
    UpdateLeapCast(t, false, false);
}
void UpdateLeapCastC(Pennoc& t) {
    UpdateLeapCast(t, false, true);
}
void UpdateAirLeapCastB(Pennoc& t) {
    UpdateLeapCast(t, true, false);
}
void UpdateAirLeapCastC(Pennoc& t) {
    UpdateLeapCast(t, true, true);
}

// One lobbed volley from 124 ahead: each unit's forward speed by the button, its rise 21-28.
void LobVolley(Pennoc& t, int count, bool buttonC) {
    for (int i = 0; i < count; ++i) {
        const float forward = buttonC ? Roll(60) * 0.1f + 9.0f : Roll(80) * 0.1f + 2.0f;
        const float rise = Roll(70) * 0.1f + 21.0f;
        SpawnAt(t, kObjectLobbedUnit, 124.0f, 100.0f, {forward, rise, 0.0f});
    }
    t.PlayCharacterSound(kOwnSoundLob);
    FireSkill(t);
}

void UpdateLobCast(Pennoc& t, bool buttonC) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, buttonC ? kPennocButtonC : kPennocButtonB);
    PartLasts(t, 1, 16);
    if (StepEndsIn(t, kStand)) return;
    const int level = t.effectiveSkillLevels[kLobSkillIndex];
    if (FrameStarted(t, 0, 8) && t.holdFlag() == 1) {
        t.NextPart();
        Effect(t, kEffectCharge, t.x - 33.0f * t.facing, t.y + 112.0f, t.facing, kLayerBack);
        return;
    }
    if (FrameStarted(t, 0, 10)) LobVolley(t, level == 4 ? 6 : (level >= 3 ? 5 : 4), buttonC);
    // Only the released volley's part 0 runs out into part 1: it ends there.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 2, 2)) {
        const int held = buttonC ? (level == 4 ? 7 : (level >= 3 ? 6 : 5)) : 5;
        LobVolley(t, held, buttonC);
    }
}
void UpdateLobCastB(Pennoc& t) {
    UpdateLobCast(t, false);
}
void UpdateLobCastC(Pennoc& t) {
    UpdateLobCast(t, true);
}

void EnterWalkerCast(Pennoc& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

void UpdateWalkerCast(Pennoc& t, float kind) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (!FrameStarted(t, 0, 3)) return;
    SpawnAt(t, kObjectWalkerUnit, 0.0f, 100.0f, {3.0f, 5.0f, kind});
    t.PlayCharacterSound(kOwnSoundWalkerSet);
    FireSkill(t);
}
void UpdateWalkerCastB(Pennoc& t) {
    UpdateWalkerCast(t, 0.0f);
}
void UpdateWalkerCastC(Pennoc& t) {
    UpdateWalkerCast(t, 9.0f);
}

constexpr Pennoc::Entry kPennocSkillsSlot1Entries[] = {
    {520, 520, EnterLeapCast, UpdateLeapCastB},     {521, 521, EnterLeapCast, UpdateLeapCastC},
    {522, 522, EnterLeapCast, UpdateAirLeapCastB},  {523, 523, EnterLeapCast, UpdateAirLeapCastC},
    {525, 525, EnterLeapCast, UpdateLobCastB},      {526, 526, EnterLeapCast, UpdateLobCastC},
    {530, 530, EnterWalkerCast, UpdateWalkerCastB}, {531, 531, EnterWalkerCast, UpdateWalkerCastC},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> SkillSlot1Actions() {
    return kPennocSkillsSlot1Entries;
}

}  // namespace pennoc
