// Morvath's skills of slot 2, variant 0 (540, 541): a rising whirlwind that sheds fragments
// 820 and, near the floor, rings of puffs, and pushes the opponent away (the push outlives
// the skill and decays in the fighter's frame duties).
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_skill_steps.h"

namespace {
namespace morvath_skills_slot2_local {

using namespace morvath;

constexpr std::int8_t kWhirlIndex = 2;
constexpr std::int16_t kWhirlLandingPart = 4;
constexpr int kSoundWhirl = 6;
constexpr float kRingRadius = 75.0f;

// The rise and push of each form, and the height below which it rings the floor.
struct Whirl {
    float rise;
    float push;
    float ringHeight;
};
constexpr Whirl kWhirls[] = {{7.0f, 14.5f, 200.0f}, {12.5f, 18.5f, 500.0f}};

const Whirl& WhirlOf(const Morvath& t) {
    return kWhirls[t.action == 541 ? 1 : 0];
}

void EnterWhirl(Morvath& t) {
    t.skillSlot = kWhirlIndex;
    t.hitResult = 0;
    t.StopMotion();
    for (int i : {0, 1, 3, 4}) t.actionCounters[i] = 0;
    t.holdFlag() = 0;
}

// Eight puffs flat around the fighter on the floor, the far half behind it.
void FloorRing(Morvath& t) {
    const float floor = t.GetFloorHeight();
    for (int k = 0; k < 8; ++k) {
        const float angle = static_cast<float>(RandomInt(30)) + 45.0f * static_cast<float>(k);
        fighter_kit::Spawn(t, kObjectPuff, t.x + CosDeg(-angle) * kRingRadius,
                           floor + SinDeg(-angle) * kRingRadius * 0.25f,
                           angle < 180.0f ? kLayerFront : kLayerBack, {angle, 12.0f, 0.0f});
    }
}

// Part 1's shedding; true when the rise ends (the next part starts, the frame stops).
bool Shed(Morvath& t) {
    if (t.partTicks % 5 == 0) {
        fighter_kit::Spawn(t, kObjectPuff, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 1.0f});
    }
    if (t.partTicks % 10 == 0 && t.y - t.GetFloorHeight() < WhirlOf(t).ringHeight) FloorRing(t);
    if (t.partTicks >= 34) {
        t.NextPart();
        return true;
    }
    return false;
}

void UpdateWhirl(Morvath& t) {
    if ((t.part == 0 || t.part == kWhirlLandingPart) && t.FollowFloor()) return;
    if (t.part < kWhirlLandingPart && FallOrLandIn(t, kWhirlLandingPart)) return;
    t.skillSlot = kWhirlIndex;
    if (t.part == 1 && Shed(t)) return;
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundWhirl);
        Release(t);
        t.vy = WhirlOf(t).rise;
        t.gravity = 0.4f;
        t.pushAwaySpeed = WhirlOf(t).push;
    }
}

constexpr Morvath::Entry kSkillsSlot2Entries[] = {
    {540, 541, EnterWhirl, UpdateWhirl},
};

}  // namespace morvath_skills_slot2_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> SkillSlot2Actions() {
    return morvath_skills_slot2_local::kSkillsSlot2Entries;
}

}  // namespace morvath
