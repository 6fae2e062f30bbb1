// Slot 3 (the 2N2 motion), variant 1: the held vortex (565 B, 566 C), a core 818 thrown on
// 0:6 that opens into a vortex spraying bullets; held past frame 4 the throw comes on 1:3
// and its vortex lasts 45 frames longer.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace skills_held_vortex_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kHeldVortexSkill = 7;
constexpr int kVortexThrowSound = 14;

void EnterHeldVortex(Luddra& t) {
    EnterSkillFrame(t, kHeldVortexSkill, SkillMotion::kStop);
    t.hitResult = 1;
    t.actionFlag() = 0;
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.holdFlag() = 1;
}

// The core 818 in part `part`, lasting longer (`held` 1) when held.
void ThrowSprayCore(Luddra& t, float part, float held) {
    const float speed = t.action == 565 ? 7.0f : 15.0f;
    SpawnFrom(t, kObjectSprayVortex, 100.0f, 85.0f, kLayerFront, {speed, 10.0f, part, held});
    PaySkill(t);
    t.PlayCharacterSound(kVortexThrowSound);
}

void UpdateHeldVortex(Luddra& t) {
    t.FollowFloor();
    t.skillSlot = kHeldVortexSkill;
    ReleaseClearsHold(t, SkillButton(t.action));
    if (StepSkill(t, kStand)) return;
    // Part 1 is only jumped to: reached by the animation, the released throw has played out.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4) && t.holdFlag()) {
        t.NextPart();
        Effect(t, kEffectCharge, t.x - 40.0f * t.facing, t.y + 70.0f);
        return;
    }
    if (FrameStarted(t, 0, 6)) ThrowSprayCore(t, 0.0f, 0.0f);
    if (FrameStarted(t, 1, 3)) ThrowSprayCore(t, 3.0f, 1.0f);
}

constexpr Luddra::Entry kHeldVortexEntries[] = {
    {565, 566, EnterHeldVortex, UpdateHeldVortex},
};

}  // namespace skills_held_vortex_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> HeldVortexActions() {
    return skills_held_vortex_local::kHeldVortexEntries;
}

}  // namespace luddra
