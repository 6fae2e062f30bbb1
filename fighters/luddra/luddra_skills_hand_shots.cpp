// Slot 2 (the 214 motion), variant 2: the hand shots (550 B, 551 C), homing orbs 822 from
// the hand the frame marks, one every 5 frames from 0:6: two from B, four from C, one more
// from level 3.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace skills_hand_shots_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kHandShotSkill = 10;
constexpr int kShotSound = 26;
constexpr int kExtraShotLevel = 3;
constexpr std::int16_t kShotEvery = 5;

int ShotsOf(const Luddra& t) {
    const int extra = SkillLevel(t, kHandShotSkill) >= kExtraShotLevel ? 1 : 0;
    return (t.action == 551 ? 4 : 2) + extra;
}

void EnterHandShots(Luddra& t) {
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    EnterSkillFrame(t, kHandShotSkill, SkillMotion::kStop);
    t.holdFlag() = 1;
}

// The action counter runs from 0:6 on; every fifth frame of it an orb leaves the hand, the
// action timer counting the orbs.
void Shoot(Luddra& t) {
    if (t.actionCounter() <= 0 || t.actionTimer() >= ShotsOf(t)) return;
    if (t.actionCounter() % kShotEvery == 1) {
        ++t.actionTimer();
        t.PlayCharacterSound(kShotSound);
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        const float heading = 20.0f - Roll(40);
        Spawn(t, kObjectHomingOrb, hand.x, hand.y, kLayerFront, {heading, 5.0f, 0.0f});
    }
    ++t.actionCounter();
}

void UpdateHandShots(Luddra& t) {
    t.skillSlot = kHandShotSkill;
    t.FollowFloor();
    Shoot(t);
    if (StepSkill(t, kFall)) return;
    if (!FrameStarted(t, 0, 6)) return;
    PaySkill(t);
    t.actionParam2() = Roll(45);
    t.hitResult = 1;
    t.actionCounter() = 1;
}

constexpr Luddra::Entry kHandShotEntries[] = {
    {550, 551, EnterHandShots, UpdateHandShots},
};

}  // namespace skills_hand_shots_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> HandShotActions() {
    return skills_hand_shots_local::kHandShotEntries;
}

}  // namespace luddra
