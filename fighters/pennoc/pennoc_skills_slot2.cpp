// The skills of slot 2: variant 0 (540 and 541 on the ground, 542 and 543 in the air) sends
// four diving units 820 up at once; variant 1 (545, 546 on the ground, 547, 548 in the air)
// scatters slashing units 821 around the fighter, one every seventh frame; variant 2 (550,
// 551) fans out six to twelve thrower units 822 by level.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_attack_steps.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr int kOwnSoundSlot2Cast = 3;
constexpr std::int8_t kScatterCastSkillIndex = 6;
constexpr std::int8_t kFanCastSkillIndex = 10;
constexpr float kSlot2UnitHeight = 120.0f;

// The four divers' {velocityX, velocityY, 0, wait}, by the button.
constexpr float kDiversB[4][4] = {
    {4.0f, 15.0f, 0.0f, 10.0f},
    {-4.0f, 15.0f, 0.0f, 5.0f},
    {8.0f, 14.0f, 0.0f, 15.0f},
    {-8.0f, 14.0f, 0.0f, 0.0f},
};
constexpr float kDiversC[4][4] = {
    {5.0f, 17.0f, 0.0f, 0.0f},
    {10.0f, 17.0f, 0.0f, 5.0f},
    {5.0f, 12.0f, 0.0f, 10.0f},
    {10.0f, 12.0f, 0.0f, 15.0f},
};

// Spirit and card gauge without the contact flag.
void PayForScatter(Pennoc& t) {
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
}

// Variant 0 -----------------------------------------------------------------------------

void EnterDiveCast(Pennoc& t) {
    t.hitResult = 1;
    t.StopMotion();
    ClearWorkCounters(t);
}
void EnterAirDiveCast(Pennoc& t) {
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.hitResult = 1;
    ClearWorkCounters(t);
}

void DiveVolley(Pennoc& t, bool buttonC) {
    t.PlayCharacterSound(kOwnSoundSlot2Cast);
    FireSkill(t);
    for (const auto& diver : buttonC ? kDiversC : kDiversB) {
        t.CreateObject(kObjectDiver, t.x, t.y + kSlot2UnitHeight, t.facing, kLayerBack, diver, 4);
    }
}

void UpdateDiveCast(Pennoc& t, bool buttonC) {
    if (t.FollowFloor()) return;
    PartLasts(t, 2, 20);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) DiveVolley(t, buttonC);
    if (PartStarted(t, 4)) t.SetAction(kStand);
}
void UpdateDiveCastB(Pennoc& t) {
    UpdateDiveCast(t, false);
}
void UpdateDiveCastC(Pennoc& t) {
    UpdateDiveCast(t, true);
}

// The air form hangs through part 2, falls from part 3 and lands in part 8; a part 4 or 8
// the animation itself reaches hands over to the common fall.
constexpr std::int16_t kAirDiveLanded = 8;
void UpdateAirDiveCast(Pennoc& t, bool buttonC) {
    if (t.part == kAirDiveLanded && t.FollowFloor()) return;
    if (t.part == 2 && t.partTicks >= 20) {
        t.gravity = 0.5f;
        t.NextPart();
    }
    if ((t.part == 3 || t.part == 7) && FallAndLand(t, kAirDiveLanded)) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) DiveVolley(t, buttonC);
    if (PartStarted(t, 4) || PartStarted(t, kAirDiveLanded)) t.SetAction(kFall);
}
void UpdateAirDiveCastB(Pennoc& t) {
    UpdateAirDiveCast(t, false);
}
void UpdateAirDiveCastC(Pennoc& t) {
    UpdateAirDiveCast(t, true);
}

// Variant 1 -----------------------------------------------------------------------------

void EnterScatterCast(Pennoc& t) {
    t.hitResult = 0;
    t.StopMotion();
    ClearWorkCounters(t);
}
void EnterAirScatterCast(Pennoc& t) {
    t.vx *= 0.25f;
    t.vy *= 0.25f;
    t.hitResult = 0;
    t.gravity = 0.5f;
    ClearWorkCounters(t);
}

// One slashing unit on every seventh frame of the part while fewer than `most` are out.
void ScatterStep(Pennoc& t, std::int16_t most) {
    if (t.partTicks % 7 == 0 && t.actionCounters[0] < most) ScatterUnit(t, kObjectSlasher, false);
}

void UpdateScatterCast(Pennoc& t) {
    if (t.FollowFloor()) return;
    const int level = t.effectiveSkillLevels[kScatterCastSkillIndex];
    if (t.part == 1 || t.part == 2) ScatterStep(t, 5);
    PartLasts(t, 2, 43 - 3 * level);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) PayForScatter(t);
    if (PartStarted(t, 4)) t.SetAction(kStand);
}

// 546 walks forward at 5 while it scatters, longer and with more units by level.
void UpdateWalkingScatterCast(Pennoc& t) {
    if (t.FollowFloor()) return;
    const int level = t.effectiveSkillLevels[kScatterCastSkillIndex];
    if (t.part == 1) ScatterStep(t, static_cast<std::int16_t>(level + 5));
    if (t.part == 1 && t.partTicks >= 4 * level + 50) {
        t.NextPart();
        t.vx = 0.0f;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = 5.0f;
        PayForScatter(t);
    }
}

// 547 and 548 sink slowly while they scatter, fall from part 3 and land in part 4.
constexpr std::int16_t kAirScatterLanded = 4;
void UpdateAirScatterCast(Pennoc& t, std::int16_t most, std::int32_t hangTicks) {
    if (t.part == kAirScatterLanded && t.FollowFloor()) return;
    if (t.part == 1 || t.part == 2) ScatterStep(t, most);
    if (t.part <= 2) t.vy -= 0.1f;
    PartLasts(t, 2, hangTicks);
    if (t.part == 3 && FallAndLand(t, kAirScatterLanded)) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) PayForScatter(t);
    if (PartStarted(t, kAirScatterLanded)) t.SetAction(kFall);
}
void UpdateAirScatterCastB(Pennoc& t) {
    UpdateAirScatterCast(t, 7, 20);
}
void UpdateAirScatterCastC(Pennoc& t) {
    UpdateAirScatterCast(t, 11, 50);
}

// Variant 2 -----------------------------------------------------------------------------

void EnterFanCast(Pennoc& t) {
    t.hitResult = 0;
    t.StopMotion();
}

struct ThrowerFan {
    int count;
    float step;
};
ThrowerFan ThrowerFanByLevel(int level) {
    if (level >= 4) return {12, 8.0f};
    if (level == 3) return {10, 9.0f};
    if (level == 2) return {8, 10.0f};
    return {6, 15.0f};
}

void UpdateFanCast(Pennoc& t, float extraSpeed) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (!FrameStarted(t, 0, 3)) return;
    t.PlayCharacterSound(kOwnSoundSlot2Cast);
    FireSkill(t);
    const ThrowerFan fan = ThrowerFanByLevel(t.effectiveSkillLevels[kFanCastSkillIndex]);
    for (int i = 0; i < fan.count; ++i) {
        const float angle = static_cast<float>(i) * fan.step - 175.0f;
        const float speed = Roll(12) + 12.0f;
        const float delay = Roll(8);
        const float params[5] = {angle, speed, 0.0f, delay, extraSpeed};
        t.CreateObject(kObjectThrower, t.x, t.y + kSlot2UnitHeight, t.facing, kLayerBack, params,
                       5);
    }
}
void UpdateFanCastB(Pennoc& t) {
    UpdateFanCast(t, 0.0f);
}
void UpdateFanCastC(Pennoc& t) {
    UpdateFanCast(t, 6.0f);
}

constexpr Pennoc::Entry kPennocSkillsSlot2Entries[] = {
    {540, 540, EnterDiveCast, UpdateDiveCastB},
    {541, 541, EnterDiveCast, UpdateDiveCastC},
    {542, 542, EnterAirDiveCast, UpdateAirDiveCastB},
    {543, 543, EnterAirDiveCast, UpdateAirDiveCastC},
    {545, 545, EnterScatterCast, UpdateScatterCast},
    {546, 546, EnterScatterCast, UpdateWalkingScatterCast},
    {547, 547, EnterAirScatterCast, UpdateAirScatterCastB},
    {548, 548, EnterAirScatterCast, UpdateAirScatterCastC},
    {550, 550, EnterFanCast, UpdateFanCastB},
    {551, 551, EnterFanCast, UpdateFanCastC},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> SkillSlot2Actions() {
    return kPennocSkillsSlot2Entries;
}

}  // namespace pennoc
