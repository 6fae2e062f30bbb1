// Slot 2 (the 214 motion), variant 0: the pebble toss, rock walkers 812 thrown from the
// hands on frame 6, hovering forward (540 B, 542 B in the air) or lobbed to walk along the
// floor (541 C, 543 C), more of them by the skill's level.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kPebbleSkill = 2;
constexpr int kTossSound = 13;
constexpr float kAirTossDrag = 0.2f;

// The walkers of one toss: how many beyond the level, and each one's two parameters.
struct Toss {
    int extra;
    float (*first)();
    float (*second)();
    float part;
};
constexpr Toss kTosses[] = {
    {6, [] { return Roll(50) * 0.1f + 5.0f; }, [] { return RollSigned(14) - 7.0f; }, 0.0f},
    {6, [] { return -Roll(45) - 10.0f; }, [] { return Roll(6) + 6.0f; }, 2.0f},
    {2, [] { return Roll(20) * 0.1f + 8.0f; }, [] { return RollSigned(14) - 7.0f; }, 0.0f},
    {2, [] { return -Roll(15) - 30.0f; }, [] { return Roll(3) + 6.0f; }, 2.0f},
};

bool InAir(const Luddra& t) {
    return t.action >= 542;
}

void ClearTossWords(Luddra& t) {
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionFrames() = 0;
    t.actionFlag() = 0;
    t.holdFlag() = 0;
}

void EnterGroundToss(Luddra& t) {
    EnterSkillFrame(t, kPebbleSkill, SkillMotion::kStop);
    ClearTossWords(t);
}
void EnterAirToss(Luddra& t) {
    t.gravity = 0.0f;
    t.skillSlot = kPebbleSkill;
    t.hitResult = 0;
    t.vy *= kAirTossDrag;
    t.vx *= kAirTossDrag;
    ClearTossWords(t);
}

void TossPebbles(Luddra& t) {
    GainSkillCardGauge(t);
    SpendSkillSpirit(t);
    t.hitResult = 1;
    const Toss& toss = kTosses[t.action - 540];
    const int count = SkillLevel(t, kPebbleSkill) + toss.extra;
    for (int i = 0; i < count; ++i) {
        const float first = toss.first();
        const float second = toss.second();
        SpawnFrom(t, kObjectWalker, 43.0f, 116.0f, kLayerFront, {first, second, toss.part});
    }
    t.PlayCharacterSound(kTossSound);
}

void UpdateToss(Luddra& t) {
    const bool air = InAir(t);
    t.skillSlot = kPebbleSkill;
    if (!air || t.part == 1) {
        t.FollowFloor();
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.NextPart();
            return;
        }
    }
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(air ? kFall : kStand);
        return;
    }
    if (FrameStarted(t, 0, 6)) TossPebbles(t);
    if (air && FrameStarted(t, 0, 9)) t.gravity = 0.5f;
}

constexpr Luddra::Entry kSkillsSlot2Entries[] = {
    {540, 541, EnterGroundToss, UpdateToss},
    {542, 543, EnterAirToss, UpdateToss},
};

}  // namespace

namespace luddra {

std::span<const Luddra::Entry> SkillSlot2Actions() {
    return kSkillsSlot2Entries;
}

}  // namespace luddra
