// Slot 1 (the 623 motion), variants 1 and 2 on the ground: the ground burst (525 B, 526 C),
// a ring of rock shots 816 and a spray of them forward, more by the skill's level, on frame
// 6; and the uppercut wave (530 B, 531 C), a mass 821 thrown up on 0:7 that falls into a
// burst of rocks.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace skills_ground_burst_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kBurstSkill = 5;
constexpr std::int8_t kWaveSkill = 9;
constexpr float kBurstAhead = 103.0f;
constexpr int kBurstSound = 18;
constexpr int kWaveSound = 23;
constexpr float kShake = 8.0f;

// 525, 526 ------------------------------------------------------------------------------
void EnterGroundBurst(Luddra& t) {
    EnterSkillFrame(t, kBurstSkill, SkillMotion::kStop);
    t.hitsLeft = 1;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}

// The spray forward: (level + 5) shots from B, (level + 7) from C.
void SprayShots(Luddra& t) {
    const bool withC = t.action == 526;
    const int count = SkillLevel(t, kBurstSkill) + (withC ? 7 : 5);
    for (int i = 0; i < count; ++i) {
        const float heading = -Roll(80) - 20.0f;
        const float speed = withC ? Roll(20) + 10.0f : Roll(18) + 7.0f;
        SpawnFrom(t, kObjectRockShot, kBurstAhead, 0.0f, kLayerFront, {heading, speed, 0.0f});
    }
}

void Burst(Luddra& t) {
    ShakeCamera(kShake);
    const RingShotEnd last = RingShot(t, kObjectRockShot, kBurstAhead, 2.0f);
    SpawnFrom(t, kObjectRockShot, kBurstAhead, 0.0f, kLayerBack, {last.angle, last.speed, 3.0f});
    SprayShots(t);
    Effect(t, kEffectGroundDust, t.x, t.y, t.facing, kLayerBack);
    t.PlayCharacterSound(kBurstSound);
    PaySkill(t);
}

void UpdateGroundBurst(Luddra& t) {
    t.FollowFloor();
    t.skillSlot = kBurstSkill;
    if (StepSkill(t, kStand)) return;
    if (AtFrame(t, 6)) Burst(t);
}

// 530, 531 ------------------------------------------------------------------------------
void EnterUppercutWave(Luddra& t) {
    EnterSkillFrame(t, kWaveSkill, SkillMotion::kStop);
    t.hitsLeft = 0;
    t.momentumFlag = 0;
    t.hitResult = 1;
}

void ThrowMass(Luddra& t) {
    const bool withC = t.action == 531;
    t.hitResult = 1;
    ShakeCamera(kShake);
    SpawnFrom(t, kObjectFallingMass, 100.0f, 0.0f, kLayerFront,
              {withC ? -70.0f : -80.0f, withC ? 35.0f : 25.0f, 0.0f});
    Effect(t, kEffectGroundDust, t.x, t.y, t.facing, kLayerBack);
    t.PlayCharacterSound(kWaveSound);
    PaySkill(t);
}

void UpdateUppercutWave(Luddra& t) {
    t.FollowFloor();
    t.skillSlot = kWaveSkill;
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 7)) ThrowMass(t);
}

constexpr Luddra::Entry kGroundBurstEntries[] = {
    {525, 526, EnterGroundBurst, UpdateGroundBurst},
    {530, 531, EnterUppercutWave, UpdateUppercutWave},
};

}  // namespace skills_ground_burst_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> GroundBurstActions() {
    return skills_ground_burst_local::kGroundBurstEntries;
}

}  // namespace luddra
