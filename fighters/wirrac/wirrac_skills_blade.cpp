// Wirrac's thrown blade 510 / 511 (card 108): a blade 812 thrown from the hand (511 aims it
// 30 degrees up) with a spray of fifteen trail sparks, and the catch 514 the blade starts
// when it comes home: the fighter slides back on the floor, or drops from the air until it
// lands.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {
namespace wirrac_skills_blade_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr std::int8_t kBladeSkillIndex = 8;
constexpr float kBlade = 0.0f;
constexpr float kBladeTrail = 1.0f;
constexpr int kSoundThrow = 21;
constexpr std::int32_t kEffectCatch = 2;
constexpr int kCommonSoundCatch = 1;
constexpr float kCatchSlide = -10.0f;

void EnterThrow(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kBladeSkillIndex;
    Arm(t, 0);
    t.hitResult = 1;
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}

void Throw(Wirrac& t) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    const float heading = t.action == 511 ? -30.0f : 0.0f;
    SpawnAt(t, kObjectBlade, hand, {heading, 25.0f, kBlade});
    t.ConsumeSpirit(200, 120);
    t.PlayCharacterSound(kSoundThrow);
    t.GainCardGauge(50);
    ShakeCamera(10.0f);
    for (int k = 0; k < 15; ++k) {
        const float angle = 24.0f * static_cast<float>(k) + Roll(10);
        const float speed = 12.5f + Roll(20) * 0.1f;
        SpawnAt(t, kObjectBlade, hand, {angle, speed, kBladeTrail});
    }
}

void UpdateThrow(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kBladeSkillIndex;
    ReleaseClearsHold(t, kWirracButtonB);
    if (StepEnds(t, kStand, kStand)) return;
    if (FrameStarted(t, 0, 7)) Throw(t);
}

// Caught on the floor (part 0) the fighter slides back; in the air (part 1) it is thrown
// back and up a little.
void EnterCatch(Wirrac& t) {
    t.rotationZ = 0.0f;
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    const float handUp = hand.y - t.y;
    if (t.part == 0) {
        t.vy = 0.0f;
        t.y = FloorHeightAt(t.x);
        t.vx = kCatchSlide;
        Effect(t, kEffectCatch, hand.x, t.y + handUp, t.facing, kLayerFront);
    } else {
        t.vy = 10.0f;
        t.gravity = 0.5f;
        t.vx = kCatchSlide;
        Effect(t, kEffectCatch, hand.x, hand.y, t.facing, kLayerFront);
    }
    PlayCommonSound(kCommonSoundCatch);
}

void UpdateCatch(Wirrac& t) {
    if (t.part == 0) {
        if (t.FollowFloor()) return;
        t.vx = std::min(0.0f, t.vx + 0.3f);
    } else {
        t.vx = std::min(0.0f, t.vx + 0.1f);
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            Land(t);
            return;
        }
    }
    StepEnds(t, kFall, kStand);
}

constexpr Wirrac::Entry kWirracBladeSkills[] = {
    {510, 511, EnterThrow, UpdateThrow},
    {514, 514, EnterCatch, UpdateCatch},
};

}  // namespace wirrac_skills_blade_local
using namespace wirrac_skills_blade_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> BladeSkillActions() {
    return kWirracBladeSkills;
}

}  // namespace wirrac
