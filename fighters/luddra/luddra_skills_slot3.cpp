// Slot 3 (the 2N2 motion), variant 0: the vortex throw (560 B, 561 C farther), a core 813
// thrown on frame 6 that opens into a vortex pulling the opponent.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kVortexSkill = 3;
constexpr int kThrowSound = 14;

void EnterVortexThrow(Luddra& t) {
    t.skillSlot = kVortexSkill;
    t.hitResult = 1;
    t.StopMotion();
    t.holdFlag() = 1;
}

void ThrowCore(Luddra& t, float part) {
    const float speed = t.action == 560 ? 7.0f : 15.0f;
    SpawnFrom(t, kObjectRockVortex, 100.0f, 85.0f, kLayerBack, {speed, 6.0f, part});
    PaySkill(t);
    t.PlayCharacterSound(kThrowSound);
}

// Part 1 is only the played-out end: the throw of its frame 3 never comes while part 1
// beginning by itself ends the skill.
void UpdateVortexThrow(Luddra& t) {
    t.FollowFloor();
    t.skillSlot = kVortexSkill;
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 6)) ThrowCore(t, 0.0f);
}

constexpr Luddra::Entry kSkillsSlot3Entries[] = {
    {560, 561, EnterVortexThrow, UpdateVortexThrow},
};

}  // namespace

namespace luddra {

std::span<const Luddra::Entry> SkillSlot3Actions() {
    return kSkillsSlot3Entries;
}

}  // namespace luddra
