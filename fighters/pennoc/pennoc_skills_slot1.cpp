// The skills of slot 1, variant 0 (520 and 521 on the ground, 522 and 523 in the air): a
// leap backwards throwing a volley of units 815; held through frame 3, a higher leap with a
// bigger volley.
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

constexpr Pennoc::Entry kPennocSkillsSlot1Entries[] = {
    {520, 520, EnterLeapCast, UpdateLeapCastB},
    {521, 521, EnterLeapCast, UpdateLeapCastC},
    {522, 522, EnterLeapCast, UpdateAirLeapCastB},
    {523, 523, EnterLeapCast, UpdateAirLeapCastC},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> SkillSlot1Actions() {
    return kPennocSkillsSlot1Entries;
}

}  // namespace pennoc
