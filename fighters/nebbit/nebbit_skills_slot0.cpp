// Nebbit's slot 0 skills built so far: the rush 500 (B) and 501 (C), a dash that strikes up
// to four (six) times behind an aura 810, its wind-up cut short from level 1 and its
// recovery from level 3.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_skills_slot0_local {

using namespace nebbit;

constexpr std::int8_t kRushIndex = 0;
constexpr int kSoundRush = 10;

void EnterRush(Nebbit& t) {
    t.skillSlot = kRushIndex;
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitsLeft = static_cast<std::int8_t>(t.action == 500 ? 4 : 6);
}

void UpdateRush(Nebbit& t) {
    const bool strong = t.action == 501;
    t.FollowFloor();
    t.skillSlot = kRushIndex;
    if (t.part == 0 && t.frame >= 8) {
        const float least = t.frame < 12 ? 1.0f : 0.0f;
        if (t.vx > least) t.vx = std::max(least, t.vx - 0.75f);
        ReArmAfter(t, 4);
    }
    if (StepEnds(t, kStand) || t.part != 0) return;
    const int level = fighter_kit::SkillLevel(t, kRushIndex);
    if (AtFrame(t, 7) && level >= 1) t.NextFrame();
    if (AtFrame(t, 8)) {
        t.GainCardGauge(50);
        t.ConsumeSpirit(200, 120);
        t.vx = strong ? 15.0f : 10.0f;
        t.PlayCharacterSound(kSoundRush);
    }
    if (AtFrame(t, 9)) fighter_kit::SpawnAt(t, kObjectRushAura, 130.0f, 125.0f, {});
    if (t.frame == 13 && level >= 3 && t.frameTimer >= (strong ? 10 : 5)) t.NextFrame();
}

constexpr Nebbit::Entry kNebbitSkillsSlot0[] = {
    {500, 501, EnterRush, UpdateRush},
};

}  // namespace nebbit_skills_slot0_local
using namespace nebbit_skills_slot0_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> SkillSlot0Actions() {
    return kNebbitSkillsSlot0;
}

}  // namespace nebbit
