// Skill slot 2, air only: the hover 540 that throws an orbiting body and jumps away with
// debris shots (objects 820, skill index 2), and the dives 545 / 546 that land with a ring
// of six shards (objects 821, index 6). The leap 550-554 is gorra_skills_leap.cpp.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr std::int8_t kHoverIndex = 2;
constexpr std::int8_t kDiveIndex = 6;
constexpr int kOwnSoundHover = 6;
constexpr int kOwnSoundHoverJump = 7;
constexpr int kOwnSoundDiveLanding = 23;
constexpr std::int32_t kHoverTicks = 60;

void EnterHover(Gorra& t) {
    EnterSkill(t, kHoverIndex);
    t.StopMotion();
}

// The jump out of the hover: its part, velocity and the headings of its debris shots (the
// last two only at level 4).
struct HoverJump {
    std::int16_t part;
    float vx;
    float vy;
    float headings[4];
};
constexpr HoverJump kForward = {2, 12.0f, 12.0f, {135.0f, 135.0f, 150.0f, 120.0f}};
constexpr HoverJump kUp = {3, 0.0f, 16.0f, {90.0f, 90.0f, 105.0f, 75.0f}};
constexpr HoverJump kBack = {4, -12.0f, 12.0f, {45.0f, 45.0f, 30.0f, 60.0f}};

void JumpOut(Gorra& t, const HoverJump& jump) {
    t.GotoPart(jump.part);
    t.vx = jump.vx;
    t.vy = jump.vy;
    t.PlayCharacterSound(kOwnSoundHoverJump);
    t.gravity = 0.75f;
    const int shots = SkillLevel(t, kHoverIndex) == 4 ? 4 : 2;
    // The shots' parts: 4 and 5 for the first two, 6 for the level-4 pair.
    const float parts[] = {4.0f, 5.0f, 6.0f, 6.0f};
    for (int i = 0; i < shots; ++i) {
        SpawnAt(t, kObjectHoverBody, 0.0f, 0.0f, {jump.headings[i], 20.0f, parts[i]});
    }
}

// Part 1 hovers at most 60 ticks; the stick up jumps out forward, up or back.
bool Hover(Gorra& t) {
    if (t.partTicks > kHoverTicks) {
        t.GotoPart(5);
        t.gravity = 0.5f;
        return true;
    }
    if (t.stickY >= 0) return false;
    const std::int32_t along = t.stickX * t.facing;
    JumpOut(t, along > 0 ? kForward : (along < 0 ? kBack : kUp));
    return true;
}

void UpdateHover(Gorra& t) {
    t.skillSlot = kHoverIndex;
    if (FrameStarted(t, 0, 5)) {
        t.PlayCharacterSound(kOwnSoundHover);
        PaySkill(t);
        SpawnAt(t, kObjectHoverBody, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    }
    if (t.part == 1 && Hover(t)) return;
    if (t.part > 1 && AirAttackLanded(t)) return;
    if (StepSkill(t, kFall)) return;
    if (PartStarted(t, 3) || PartStarted(t, 4) || PartStarted(t, 5)) t.SetAction(kFall);
}

void EnterSkillDive(Gorra& t) {
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.hitResult = 0;
    t.skillSlot = kDiveIndex;
    t.hitsLeft = t.action == 545 ? 1 : 0;
}

// The landings of the dives: 545 a shard at the feet (its large form from level 2), 546
// two flat rings and two runners along the floor line each way (four from level 4).
void DiveLandingShards(Gorra& t) {
    const int level = SkillLevel(t, kDiveIndex);
    if (t.action == 545) {
        SpawnAt(t, kObjectShard, 0.0f, 0.0f, {0.0f, 0.0f, level > 1 ? 7.0f : 0.0f});
        RingOfSix(t);
        return;
    }
    Spawn(t, kObjectShard, t.x, t.y, kLayerBack, {0.0f, 0.0f, 5.0f});
    Spawn(t, kObjectShard, t.x, t.y, kLayerBack, {0.0f, 0.0f, 6.0f});
    RingOfSix(t);
    const auto back = static_cast<std::int8_t>(-t.facing);
    for (const float speed : {17.5f, 30.0f}) {
        if (speed > 20.0f && level != 4) break;
        const float params[] = {0.0f, speed, 3.0f};
        t.CreateObject(kObjectShard, t.x, 0.0f, t.facing, kLayerFront, params, 3);
        t.CreateObject(kObjectShard, t.x, 0.0f, back, kLayerFront, params, 3);
    }
}

void UpdateDive(Gorra& t) {
    t.skillSlot = kDiveIndex;
    if (t.part == 2 && t.FollowFloor()) return;
    if (t.part <= 1 && t.IsLanding()) {
        t.PlayCharacterSound(kOwnSoundDiveLanding);
        ShakeCamera(5.0f);
        DiveLandingShards(t);
        t.GotoPart(2);
        PutOnFloor(t);
        t.StopMotion();
        if (t.action == 546) t.hitResult = 1;
        return;
    }
    if (StepSkill(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) {
        PaySkillQuietly(t);
        t.PlayCharacterSound(kOwnSoundPlunge);
        t.SetVelocityPolar(70.0f, 25.0f);
        SpawnAt(t, kObjectShard, 20.0f, 0.0f, {70.0f, 0.0f, 2.0f});
    }
}

constexpr Gorra::Entry kSkillsSlot2Entries[] = {
    {540, 540, EnterHover, UpdateHover},
    {545, 546, EnterSkillDive, UpdateDive},
};

}  // namespace

namespace gorra {

void ShardRing(Gorra& t, int count, float from) {
    for (int k = 0; k < count; ++k) {
        const float a = from + 60.0f * static_cast<float>(k);
        Spawn(t, kObjectShard, t.x, t.y, a <= 180.0f ? kLayerFront : kLayerBack, {a, 15.0f, 1.0f});
    }
}

void RingOfSix(Gorra& t) {
    ShardRing(t, 6, 30.0f);
}

std::span<const Gorra::Entry> SkillSlot2Actions() {
    return kSkillsSlot2Entries;
}

}  // namespace gorra
