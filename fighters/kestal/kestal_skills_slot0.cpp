// Slot 0 (236): the thrown blade 500/501, the ground wave 505/506 and the fans of returning
// blades 510/511.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_ids.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

constexpr std::int8_t kBladeCard = 0;
constexpr std::int8_t kWaveCard = 4;
constexpr std::int8_t kFanCard = 8;

void EnterThrow(Kestal& t) {
    EnterSkillFrame(t, SkillCardIndex(t.action), SkillMotion::kStop);
    t.holdFlag() = 1;
}
void EnterWave(Kestal& t) {
    EnterThrow(t);
    t.actionCounter() = 0;
}

// The flash at the feet as a skill fires, behind (-1) or in front (1) of the fighters.
void FiringFlash(Kestal& t, std::int8_t layer) {
    Effect(t, kEffectSkillFlash, t.x, t.y, t.facing, layer);
}

// 500 and 501: the blade on frame 3, a larger one at each level band.
float BladePart(int level) {
    if (level == 0) return 0.0f;
    if (level <= 2) return 1.0f;
    return level == 3 ? 2.0f : 3.0f;
}
void UpdateThrow(Kestal& t) {
    BeginSkillUpdate(t, true, kBladeCard);
    if (StepSkill(t)) return;
    if (!AtFrame(t, 3)) return;
    Spawn(t, kObjectSkillBlade, t.x + 30.0f * t.facing, t.y + 150.0f, kLayerFront,
          {0, 0, BladePart(SkillLevel(t, kBladeCard))});
    t.PlayCharacterSound(3);
    FiringFlash(t, kLayerBack);
    FireSkill(t);
}

// 505 and 506: the wave along the floor on frame 6, faster with C, in its second form from
// level 2.
void UpdateWave(Kestal& t) {
    BeginSkillUpdate(t, true, kWaveCard);
    if (StepSkill(t)) return;
    if (!AtFrame(t, 6)) return;
    const float speed = t.action == 505 ? 10.0f : 17.5f;
    const float part = SkillLevel(t, kWaveCard) >= 2 ? 3.0f : 0.0f;
    Spawn(t, kObjectGroundWave, t.x + 80.0f * t.facing, t.y - 25.0f, kLayerFront,
          {speed, 0, part, 120.0f});
    t.PlayCharacterSound(7);
    FiringFlash(t, kLayerFront);
    FireSkill(t);
}

// 510 and 511: two or four returning blades from the hand on 0:6; no card gauge.
void UpdateFan(Kestal& t) {
    BeginSkillUpdate(t, true, kFanCard);
    if (StepSkill(t)) return;
    if (FrameStarted(t, 0, 6)) {
        t.hitResult = kCleanHit;
        SpendSkillSpirit(t);
        t.PlayCharacterSound(8);
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        const float part = SkillLevel(t, kFanCard) >= 3 ? 1.0f : 0.0f;
        const bool four = t.action == 511;
        const int count = four ? 4 : 2;
        for (int i = 0; i < count; ++i) {
            const float angle = four ? 60.0f - 40.0f * i : 30.0f - 60.0f * i;
            Spawn(t, kObjectSpinningBlade, hand.x, hand.y, kLayerFront, {angle, 20.0f, part});
        }
    }
}

constexpr Kestal::Entry kSkillsSlot0Entries[] = {
    {500, 501, EnterThrow, UpdateThrow},
    {505, 506, EnterWave, UpdateWave},
    {510, 511, EnterThrow, UpdateFan},
};

}  // namespace

std::span<const Kestal::Entry> kestal::SkillSlot0Actions() {
    return kSkillsSlot0Entries;
}
