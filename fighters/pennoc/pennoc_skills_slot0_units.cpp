// The skills of slot 0, variants 1 and 2: the returning unit 811 (505 and 506 on the ground,
// 507 and 508 after a hop backwards in the air) and the ring of units 812 (510 and 511 on the
// ground, 512 and 513 in the air), four to six by level.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_attack_steps.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr int kOwnSoundReturner = 10;
constexpr int kOwnSoundRing = 3;
constexpr std::int32_t kReturnerCardGauge = 30;
constexpr std::int16_t kRingCastSkillIndex = 8;
constexpr std::int16_t kHopLandedPart = 3;
constexpr std::int16_t kRingLandedPart = 4;

void EnterReturnerCast(Pennoc& t) {
    t.hitResult = 1;
    t.StopMotion();
    ClearWorkCounters(t);
}
void EnterAirReturnerCast(Pennoc& t) {
    t.gravity = 0.0f;
    t.vx *= 0.25f;
    t.vy *= 0.25f;
    t.hitResult = 1;
    ClearWorkCounters(t);
}
void EnterRingCast(Pennoc& t) {
    t.hitResult = 0;
    t.StopMotion();
}
void EnterAirRingCast(Pennoc& t) {
    t.hitResult = 0;
    t.vx *= 0.1f;
    t.vy *= 0.1f;
    t.gravity = 0.025f;
}

// The returning unit leaves: sound 10, contact, one orb of spirit and 30 to the card gauge.
void SendReturner(Pennoc& t, float ahead, float up, float angle) {
    t.hitResult = 1;
    SpawnAt(t, kObjectReturner, ahead, up, {angle, 25.0f, 0.0f});
    t.PlayCharacterSound(kOwnSoundReturner);
    SpendSkillSpirit(t);
    t.GainCardGauge(kReturnerCardGauge);
}

void UpdateReturnerCast(Pennoc& t, float angle) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 7)) SendReturner(t, 8.0f, 100.0f, angle);
}
void UpdateReturnerCastB(Pennoc& t) {
    UpdateReturnerCast(t, 0.0f);
}
void UpdateReturnerCastC(Pennoc& t) {
    UpdateReturnerCast(t, -45.0f);
}

// 507 and 508 hop backwards on frame 5 and send the unit on frame 6; a landing before part 3
// goes straight to it, and part 3 begun by the animation hands over to the fall.
void UpdateAirReturnerCast(Pennoc& t, float angle) {
    if (t.part == kHopLandedPart) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, kHopLandedPart)) {
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, kHopLandedPart)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 5)) {
        t.vx = -5.0f;
        t.vy = 5.0f;
        t.gravity = 0.5f;
    }
    if (FrameStarted(t, 0, 6)) SendReturner(t, 17.0f, 104.0f, angle);
}
void UpdateAirReturnerCastB(Pennoc& t) {
    UpdateAirReturnerCast(t, 0.0f);
}
void UpdateAirReturnerCastC(Pennoc& t) {
    UpdateAirReturnerCast(t, 45.0f);
}

// The ring as part 1 begins: four units, five from level 2, six at level 4, evenly around
// the fighter from angle 0; those on the upper half are drawn behind it.
void SpreadRing(Pennoc& t, float button) {
    const int level = t.effectiveSkillLevels[kRingCastSkillIndex];
    const int count = level == 4 ? 6 : (level >= 2 ? 5 : 4);
    for (int i = 0; i < count; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const float params[4] = {angle, 0.0f, 0.0f, button};
        const std::int8_t layer = SinDeg(-angle) > 0.0f ? kLayerBack : kLayerFront;
        t.CreateObject(kObjectRingUnit, t.x, t.y + 120.0f, t.facing, layer, params, 4);
    }
    t.PlayCharacterSound(kOwnSoundRing);
    t.hitResult = 1;
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
}

void UpdateRingCast(Pennoc& t, float button) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) SpreadRing(t, button);
}
void UpdateRingCastB(Pennoc& t) {
    UpdateRingCast(t, 0.0f);
}
void UpdateRingCastC(Pennoc& t) {
    UpdateRingCast(t, 1.0f);
}

// 512 and 513 sink slowly, fall from part 3 and land in part 4.
void UpdateAirRingCast(Pennoc& t, float button) {
    if (t.part == kRingLandedPart) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.part == 3 && LandIn(t, kRingLandedPart)) return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) SpreadRing(t, button);
    if (PartStarted(t, 3)) t.gravity = 0.5f;
    if (PartStarted(t, kRingLandedPart)) t.SetAction(kFall);
}
void UpdateAirRingCastB(Pennoc& t) {
    UpdateAirRingCast(t, 0.0f);
}
void UpdateAirRingCastC(Pennoc& t) {
    UpdateAirRingCast(t, 1.0f);
}

constexpr Pennoc::Entry kPennocSkillsSlot0UnitsEntries[] = {
    {505, 505, EnterReturnerCast, UpdateReturnerCastB},
    {506, 506, EnterReturnerCast, UpdateReturnerCastC},
    {507, 507, EnterAirReturnerCast, UpdateAirReturnerCastB},
    {508, 508, EnterAirReturnerCast, UpdateAirReturnerCastC},
    {510, 510, EnterRingCast, UpdateRingCastB},
    {511, 511, EnterRingCast, UpdateRingCastC},
    {512, 512, EnterAirRingCast, UpdateAirRingCastB},
    {513, 513, EnterAirRingCast, UpdateAirRingCastC},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> SkillSlot0UnitActions() {
    return kPennocSkillsSlot0UnitsEntries;
}

}  // namespace pennoc
